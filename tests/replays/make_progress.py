#!/usr/bin/env python3
"""Writes the progress records the lounge replays start from (tiva-replay --progress).

Each record is the game's Save/savedata.dat: 124 bytes, little-endian, laid out as
SaveRecord in app/save.h. Fields not named below keep their new-game values. The three
check values stay 0; nothing reads them back.

    make_progress.py [FOLDER]    (default: the folder of this script)
"""
import os
import struct
import sys

NEW_GAME = {
    "magcells": 300,
    "mission": 1,
    "done": 0,
    "event": 0,
    "skills": (0, 0, 0),
    "owned_skills": (),
    "perks": (0, 0, 0),
    "owned_perks": (),
    "levels": (1, 1, 1, 1),  # HP, SP, ATTACK, SPEED
    "lounge_help": 1,
    "battle_help": 1,
}

# Mission 3 over: the rest room is open and resting brings the lounge back, one mission on.
# Mission 17 under way: the laboratory, every skill and perk on offer, enough magcells
# for some things and not for others; HP at its highest level, a drop-rate perk worn.
RECORDS = {
    "lounge_rest": {"mission": 3, "done": 1, "magcells": 800, "lounge_help": 0, "battle_help": 0},
    "lounge_machine": {
        "mission": 17, "magcells": 2600, "lounge_help": 0, "battle_help": 0,
        "levels": (10, 9, 3, 1),
        "skills": (4, 7, 0), "owned_skills": (1, 4, 7, 13),
        "perks": (1, 5, 0), "owned_perks": (1, 5, 9),
    },
}


def encode(fields):
    f = dict(NEW_GAME, **fields)
    owned_skills = [1] + [0] * 20
    for i in f["owned_skills"]:
        owned_skills[i] = 1
    owned_perks = [1] + [0] * 27
    for i in f["owned_perks"]:
        owned_perks[i] = 1
    record = struct.pack(
        "<4i3i21B3x3i28B4iBB2x3i",
        f["magcells"], f["mission"], f["done"], f["event"],
        *f["skills"], *owned_skills, *f["perks"], *owned_perks, *f["levels"],
        f["lounge_help"], f["battle_help"], 0, 0, 0)
    assert len(record) == 124
    return record


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, fields in RECORDS.items():
        with open(os.path.join(folder, name + ".progress"), "wb") as out:
            out.write(encode(fields))


if __name__ == "__main__":
    main()
