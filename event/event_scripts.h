// The scripts of the story events: each runs one script frame of its event, doing what
// the current step asks and moving on to the next step when that step is over.
#pragma once

class Scene_Event;

void ScriptEvent0(Scene_Event& e);   // waking aboard the ship
void ScriptEvent1(Scene_Event& e);   // back from the first mission
void ScriptEvent2(Scene_Event& e);   // a dream in the dark
void ScriptEvent4(Scene_Event& e);   // the commander's promise
void ScriptEvent5(Scene_Event& e);   // the alarm before the sixth mission
void ScriptEvent6(Scene_Event& e);   // the truth, and the end
void ScriptEvent12(Scene_Event& e);  // the laboratory dream
void ScriptEvent13(Scene_Event& e);  // waking from it
void ScriptEvent38(Scene_Event& e);  // meeting a fellow collector
