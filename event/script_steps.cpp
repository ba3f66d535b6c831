/*
 * Out-of-line script helpers: one picks the current step's dialogue pages from the event's text
 * table and shows the one numbered by page, one cycles text images on a 300-frame beat of
 * stepFrame, and one starts a music track at eventVolume3q. The first two call NextStep themselves
 * when there is nothing to show.
 */
#include "event/script_steps.h"

#include "app/platform.h"
#include "app/sound_bank.h"
#include "event/dialogue_box.h"
#include "event/event_texts.h"

namespace script {

void Dialogue(Scene_Event& e) {
  const std::span<const DialoguePage> all = DialogueOfEvent(e.eventNumber);
  size_t first = 0;
  while (first < all.size() && all[first].step != e.step) ++first;
  size_t count = 0;
  while (first + count < all.size() && all[first + count].step == e.step) ++count;
  if (count == 0) {
    // A step whose words were all deleted from the table still moves on.
    e.NextStep();
    return;
  }
  const size_t shown = first + static_cast<size_t>(e.page);
  DialogueBox& box = DialogueBox::Instance();
  box.SetSpeaker(DialogueSpeaker(all[shown]));
  box.SetMessage(DialogueText(e.eventNumber, shown));
  e.RunDialogue(static_cast<int>(count));
}

int TextImageAlpha(int stepFrame) {
  const int p = stepFrame % 300;
  if (p < 60) return p * 255 / 60;
  if (p < 180) return 255;
  // Worked through: p=210 gives 255 + (-30*255/60) = 128, and p=239 gives 5.
  if (p < 240) return 255 + (180 - p) * 255 / 60;
  return 0;
}

void ShowTextImages(Scene_Event& e, std::span<const int> order) {
  e.textImageAlpha = TextImageAlpha(e.stepFrame);
  if (e.stepFrame % 300 == 0) {
    const size_t shown = static_cast<size_t>(e.stepFrame / 300);
    if (shown < order.size()) {
      e.textImage = order[shown];
    } else {
      e.textImage = -1;
      e.NextStep();
    }
  }
}

void StartBgmQuiet(Scene_Event& e, int track) {
  SoundBank& bank = SoundBank::Instance();
  if (Snd_IsPlaying(bank.Bgm[track]) != 0) return;
  bank.SetBgmVolume(track, e.eventVolume3q);
  Snd_Play(bank.Bgm[track], 3, 1);
}

}  // namespace script
