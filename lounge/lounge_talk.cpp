#include "lounge/lounge_talk.h"

#include <array>

#include "event/dialogue_box.h"
#include "lounge/machine_notice.h"
#include "lounge/scene_lounge.h"

namespace {

constexpr std::string_view kCommander = "指揮官";
constexpr std::string_view kCollector = "回収員";
constexpr std::string_view kZozu = "zozu";
constexpr std::string_view kTiva = "ティヴァ";

// The grumble several collectors share before a mission.
constexpr TalkPage kGrumble = {kCollector, "今日もヴィスの相手か……マグセルのためとはいえ、気が重いな。"};

// Every talk's pages, one after another; kTalkSpans says where each talk starts.
constexpr TalkPage kPages[] = {
    kGrumble,                                                                              // 0
    {kCommander, "ゲートは開いている。準備ができたら回収地へ向かえ。"},                   // 1
    {kCollector, "初仕事から無事に戻ったか。休める時に休んでおけよ。"},                   // 2
    {kCommander, "よくやった。今日は休憩室で休め。次の任務は追って伝える。"},             // 3
    {kCollector, "アップデートマシンは使ったか？　マグセルで体を鍛えられるぞ。"},         // 4
    {kCollector, "ヴィスの数が増えてる気がする。お前も気をつけろよ。"},                   // 7
    {kCollector, "ティヴァさん、お疲れさまです。休憩室、空いてますよ。"},                 // 8
    {kCollector, "さっきから通信が途切れてる……回収地で何かあったのか？"},               // 9
    {kCollector, "指揮官がお前を探してたぞ。休む前に顔を出しておけ。"},                   // 11
    {kCollector, "最近の回収地は妙に静かだ。嵐の前ってやつかもな。"},                     // 12
    {kZozu, "君の体のデータ、実に興味深い。研究が捗るよ。"},                               // 13
    {kZozu, "マグセルの反応が強い回収地だ。ヴィスも多いだろうね。"},                       // 14
    {kZozu, "おかえり。データは十分だ、今日はもう休むといい。"},                           // 15
    {kZozu, "ゲートの座標は設定済みだ。いつでも出られるよ。"},                             // 16
    {kZozu, "ふむ……この数値は予想外だ。少し調べさせてくれ。"},                           // 17
    {kCommander, "ゲートはいつでも使える。出る前にマシンで準備を整えておけ。"},           // 18
    {kCollector, "この工具、調子が悪くてな……回収の邪魔にならなきゃいいが。"},           // 19
    {kCollector, "戻ったか。次の回収地はもっと奥になるらしいぞ。"},                       // 21
    {kCollector, "ヴィスに囲まれた時はどうなるかと思ったよ。助かった。"},                 // 23
    {kCommander, "ご苦労だった。休憩室でゆっくり休んでおけ。"},                           // 24
    {kZozu, "ヴィスの動きに規則性が見えてきた。気をつけて行っておいで。"},                 // 25
    {kZozu, "無事で何よりだ。君がいないと研究が進まないからね。"},                         // 26
    {kZozu, "今回の回収地は広い。囲まれないように動くんだよ。"},                           // 27
    {kZozu, "マグセルは十分だ。マシンで力を付けておくといい。"},                           // 28
    {kZozu, "君は自分が何者か、知りたいと思ったことはあるかい？"},                         // 29
    {kTiva, "……わからない。でも、今は戦うだけ。"},                                        // 29
    {kZozu, "少し眠ったほうがいい。夢を見るかもしれないけどね。"},                         // 30
    {kZozu, "ここには誰も来ない。静かでいいだろう？"},                                     // 31
    {kZozu, "記憶が戻りかけている？　……焦らなくていいさ。"},                              // 32
    {kZozu, "ヴィスが集まっている。奴らもマグセルを狙っているようだ。"},                   // 33
    {kZozu, "今日の戦い、見事だったよ。データも上々だ。"},                                 // 34
    {kZozu, "嫌な胸騒ぎがする。無理はしないでくれ。"},                                     // 35
    {kZozu, "休むといい。次に目覚めた時、全てが変わっているかもしれない。"},               // 36
    {kZozu, "研究はもうすぐ完成する。あと少しだけ付き合ってくれ。"},                       // 37
    {kZozu, "ヴィスの群れがこちらへ向かっている。迎撃を頼むよ。"},                         // 38
    {kZozu, "まだ来るぞ。今のうちに休んでおくんだ。"},                                     // 39
    {kZozu, "第二波だ。この船に近づけるわけにはいかない。"},                               // 40
    {kZozu, "よく持ちこたえた。……次が最後の波だろう。"},                                  // 41
    {kZozu, "これを凌げば、奴らの本拠地が見えるはずだ。"},                                 // 42
    {kZozu, "本拠地の位置がわかった。休んだら、決着をつけに行こう。"},                     // 43
    {kZozu, "全ての始まりの場所だ。君ならきっと戻ってこられる。"},                         // 44
};

struct TalkSpan {
  int first;
  int count;
};

// Where each talk's pages lie in kPages, by talk number.
constexpr std::array<TalkSpan, kTalkCount> kTalkSpans = {{
    {0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {0, 1},  {0, 1},  {5, 1},  {6, 1},  {7, 1},
    {0, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1},
    {0, 1},  {17, 1}, {0, 1},  {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 2},
    {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1},
    {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1},
}};

static_assert(kTalkSpans.back().first + kTalkSpans.back().count == std::size(kPages),
              "the last talk ends the page table");

}  // namespace

std::span<const TalkPage> TalkPages(int talk) {
  if (talk < 0 || talk >= kTalkCount) return {};
  const TalkSpan& s = kTalkSpans[talk];
  return std::span<const TalkPage>(kPages).subspan(s.first, s.count);
}

void RunTalk(Scene_Lounge& lounge) {
  const std::span<const TalkPage> pages =
      lounge.talkId == kMachineShutTalk ? MachineShutPages() : TalkPages(lounge.talkId);
  lounge.talkLines = static_cast<int>(pages.size());
  if (lounge.talkLine < 0 || lounge.talkLine >= lounge.talkLines) return;
  const TalkPage& page = pages[lounge.talkLine];
  DialogueBox& box = DialogueBox::Instance();
  box.SetSpeaker(page.speaker);
  box.SetMessage(page.message);
}
