#include "event/event_texts.h"

namespace {

constexpr const char* kTiva = "ティヴァ";
constexpr const char* kCommander = "指揮官";
constexpr const char* kCollector = "回収員";
constexpr const char* kVoice = "？";
constexpr const char* kSubject = "実験体";

// Waking aboard the ship.
constexpr DialoguePage kEvent0[] = {
    {5, kTiva, "……ここは、どこ？"},
    {5, kTiva, "頭がぼんやりする。何も……思い出せない。"},
    {8, kVoice, "目が覚めたようだな。"},
    {10, kVoice, "気分はどうだ、回収員。"},
    {12, kTiva, "あなたは……誰？　わたしのことを知っているの？"},
    {12, kCommander, "私はこの艦の指揮官だ。君はティヴァ。我々の回収員だ。"},
    {12, kTiva, "ティヴァ……それが、わたしの名前……。"},
    {12, kCommander, "記憶が混乱しているようだが、心配はいらない。じきに慣れる。"},
    {12, kTiva, "回収員って……わたしは何をすればいいの？"},
    {14, kCommander, "あれがゲートだ。あそこから地上の回収地へ向かってもらう。"},
    {16, kCommander, "地上にはヴィスがいる。奴らを退け、マグセルを持ち帰るんだ。"},
    {17, kTiva, "ヴィス……マグセル……。"},
    {17, kTiva, "聞いたことがあるような、ないような。"},
    {17, kTiva, "……待って、まだ聞きたいことが――"},
    {17, kTiva, "行っちゃった。"},
    {17, kTiva, "何も覚えていないのに、体は戦い方を知っている気がする。"},
    {17, kTiva, "さっきの夢は、なんだったんだろう。"},
    {17, kTiva, "……考えても仕方ない、か。"},
    {17, kTiva, "まずは、できることをやろう。"},
    {17, kTiva, "ゲートへ行ってみよう。"},
};

// Back from the first mission.
constexpr DialoguePage kEvent1[] = {
    {4, kCommander, "初めての回収任務、ご苦労だった。"},
    {4, kCommander, "マグセルも十分に集まったようだな。"},
    {4, kTiva, "体が勝手に動いたの。剣の使い方も覚えていた。"},
    {6, kCommander, "疲れたら休憩室で休むといい。次の任務はその後だ。"},
    {6, kTiva, "休憩室……わかった。"},
    {8, kCommander, "アップデートマシンでは、集めたマグセルで力を強化できる。"},
    {9, kTiva, "ねえ、わたしは前にもここにいたの？"},
    {9, kTiva, "……答えてくれないんだ。"},
    {11, kTiva, "少しずつでも、思い出していこう。"},
};

// A fellow collector.
constexpr DialoguePage kEvent38[] = {
    {2, kCollector, "おーい！　君が新しく来た回収員？"},
    {4, kCollector, "ぼくも回収員なんだ。よろしくね！"},
    {6, kCollector, "指揮官から聞いたよ。記憶がないんだって？"},
    {6, kTiva, "うん。名前も、指揮官に教えてもらったの。"},
    {6, kCollector, "そっか……大変だったね。"},
    {6, kCollector, "でも大丈夫。ここのみんなも、似たようなものだから。"},
    {6, kTiva, "似たようなもの？"},
    {6, kCollector, "ぼくたちはみんな、この艦で目覚めたんだ。昔のことは誰も覚えてない。"},
    {6, kTiva, "みんな……わたしと同じ。"},
    {6, kCollector, "マグセルを集めるのが回収員の仕事。それがこの艦を動かしてるんだって。"},
    {6, kTiva, "何のために集めているの？"},
    {6, kCollector, "さあ？　指揮官は「いずれわかる」としか言わないよ。"},
    {6, kTiva, "……そう。"},
    {6, kCollector, "難しいことは後回し！　まずは生き残ることだよ。"},
    {6, kCollector, "ヴィスは数が多いから、囲まれないように気をつけて。"},
    {6, kCollector, "マグセルを奪いに来る奴もいるから、要注意だ。"},
    {8, kCollector, "強くなりたいなら、あのアップデートマシンを使うといいよ。"},
    {10, kCollector, "じゃあ、またね。次の任務もがんばろう！"},
    {10, kTiva, "ありがとう。……がんばる。"},
};

// The laboratory dream.
constexpr DialoguePage kEvent12[] = {
    {51, kVoice, "……聞こえるか。"},
    {51, kVoice, "目を開けなさい。次は君の番だ。"},
    {53, kSubject, "……ここは、どこ？"},
    {53, kVoice, "心配はいらない。すぐに終わる。"},
    {53, kSubject, "からだが、つめたい……。"},
    {53, kVoice, "適合率は上がっている。この個体は優秀だ。"},
    {53, kSubject, "わたし、なにをされているの？"},
    {53, kVoice, "君は選ばれたんだ。マグセルを受け入れる器として。"},
    {53, kSubject, "いやだ……こわい……。"},
    {53, kVoice, "眠りなさい。目覚めたとき、君は何も覚えていない。"},
    {53, kSubject, "……だれか……たすけて……。"},
};

// Waking from it.
constexpr DialoguePage kEvent13[] = {
    {52, kTiva, "……夢？"},
    {52, kTiva, "白衣の人がいた。わたしは、実験体と呼ばれていた。"},
    {52, kTiva, "あれは、わたしの記憶なの……？"},
    {54, kTiva, "マグセルを受け入れる器……。"},
    {54, kTiva, "考えてもわからない。今は、任務に行こう。"},
};

// The commander's promise.
constexpr DialoguePage kEvent4[] = {
    {55, kTiva, "指揮官に、聞かなきゃ。"},
    {57, kTiva, "指揮官！"},
    {58, kCommander, "どうした、そんなに急いで。"},
    {60, kCommander, "……何か、思い出したのか。"},
    {60, kTiva, "夢を見たの。白衣の人と、実験体と呼ばれるわたし。"},
    {60, kCommander, "……。"},
    {60, kTiva, "あれは本当にあったこと？　わたしは何者なの？"},
    {60, kCommander, "今の君は回収員だ。それ以上でも、それ以下でもない。"},
    {60, kTiva, "ごまかさないで！"},
    {62, kCommander, "……すまない。今はまだ話せない。"},
    {62, kCommander, "だが次の任務が終われば、全てを話すと約束しよう。"},
    {62, kTiva, "……本当に？"},
    {62, kCommander, "ああ。だから、必ず生きて戻ってこい。"},
    {62, kCommander, "次の回収地は、今までとは違う。"},
    {62, kCommander, "ヴィスの群れが集まりつつあるという報告がある。"},
    {62, kCommander, "準備を怠るな。"},
    {63, kTiva, "約束……。"},
    {63, kTiva, "信じていいのかな。"},
    {63, kTiva, "……ううん、信じよう。"},
    {65, kTiva, "次の任務で、きっと答えがわかる。"},
};

// The alarm before the sixth mission.
constexpr DialoguePage kEvent5[] = {
    {52, kCollector, "指揮官、大変です！"},
    {55, kCommander, "落ち着け。何があった。"},
    {57, kCommander, "……回収地にヴィスの大群が集まっている、だと。"},
    {57, kCommander, "ティヴァはもうゲートを抜けたか……。"},
    {57, kCommander, "我々も出るぞ。彼女を一人にはさせない。"},
};

// The truth, and the end.
constexpr DialoguePage kEvent6[] = {
    {53, kTiva, "勝てた……。"},
    {53, kTiva, "でも、あれだけのヴィス、どこから来たんだろう。"},
    {55, kTiva, "指揮官は、約束を守ってくれるかな。"},
    {58, kTiva, "指揮官。"},
    {58, kCommander, "よく戻った、ティヴァ。約束どおり、話をしよう。"},
    {58, kTiva, "わたしは、何者なの？"},
    {58, kCommander, "君はかつて、マグセルの研究施設にいた実験体だ。"},
    {58, kTiva, "やっぱり、あの夢は……。"},
    {58, kCommander, "マグセルをその身に宿し、ヴィスと戦える唯一の存在。それが君だ。"},
    {58, kTiva, "記憶がないのも、そのせい？"},
    {58, kCommander, "施設がヴィスに襲われたとき、君の記憶は失われた。"},
    {58, kCommander, "我々は君を救い出し、この艦に迎えたんだ。"},
    {58, kTiva, "どうして、教えてくれなかったの？"},
    {58, kCommander, "君に選んでほしかったからだ。戦うかどうかを、自分の意思で。"},
    {58, kTiva, "……自分の、意思で。"},
    {58, kCommander, "今ならまだ引き返せる。どうする、ティヴァ？"},
    {60, kCommander, "答えは急がなくていい。少し歩こう。"},
    {60, kTiva, "……うん。"},
    {62, kCommander, "見えるか。あれが我々の故郷の星だ。"},
    {62, kTiva, "……きれい。"},
    {64, kCommander, "ヴィスはあの星から全てを奪った。"},
    {64, kTiva, "だから、マグセルを集めているのね。"},
    {66, kCommander, "あの星を取り戻す。それが我々の目的だ。"},
    {66, kTiva, "わたしの力が、その役に立つなら……。"},
    {68, kCommander, "無理強いはしない。"},
    {68, kTiva, "ううん。もう決めたの。"},
    {70, kTiva, "わたしは戦う。"},
    {70, kTiva, "誰かに決められたからじゃない。わたしが、そうしたいから。"},
    {72, kTiva, "行こう、指揮官。"},
    {72, kTiva, "失くした記憶の分まで、これからを生きるために。"},
    {72, kTiva, "わたしは回収員、ティヴァ。"},
    {72, kTiva, "――ここから、始めるんだ。"},
};

struct EventText {
  int eventNumber;
  std::span<const DialoguePage> pages;
};
constexpr EventText kTexts[] = {
    {0, kEvent0}, {1, kEvent1}, {38, kEvent38}, {12, kEvent12}, {13, kEvent13},
    {4, kEvent4}, {5, kEvent5}, {6, kEvent6},
};

}  // namespace

std::span<const DialoguePage> DialogueOfEvent(int eventNumber) {
  for (const EventText& text : kTexts) {
    if (text.eventNumber == eventNumber) return text.pages;
  }
  return {};
}
