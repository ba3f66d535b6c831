// What the title knows of the player's saved progress: whether CONTINUE is offered
// (and so whether NEWGAME must ask first), the record it resumes, and the notice for
// saves that are there but cannot be read.
#pragma once

#include "app/resume_record.h"

class TitleContinue {
 public:
  // Reads the save files afresh (each time the title comes up: the lounge may have
  // written since). Unreadable files with nothing to resume are said on standard
  // error here and by the notice on screen.
  void Look();

  bool Offered() const { return choice.found; }
  bool NoticePending() const { return notice; }
  void CloseNotice() { notice = false; }

  // Puts the record in place for the lounge; the caller then changes to it.
  void Resume() const;

  // Over the title picture, in the chapter notice's frame and font.
  void DrawNotice(int blackImage, int frameImage, int font) const;
  void DrawNewGameQuestion(int blackImage, int frameImage, int font) const;

 private:
  ResumeChoice choice;
  bool notice = false;
};
