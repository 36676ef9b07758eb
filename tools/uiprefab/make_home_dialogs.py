#!/usr/bin/env python3
"""Writes the home screen's dialog templates into content/Assets/uiPrefab, and places the gift-packs drawer
in the home scene.

Run from anywhere: python3 tools/uiprefab/make_home_dialogs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import ui  # noqa: E402
import cloth_dialogs  # noqa: E402
import collect_dialogs  # noqa: E402
import gift_dialogs  # noqa: E402
import rank_dialogs  # noqa: E402
import skin_dialogs  # noqa: E402

MODULES = [skin_dialogs, rank_dialogs, cloth_dialogs, collect_dialogs, gift_dialogs]

if __name__ == "__main__":
    for module in MODULES:
        for make in module.TEMPLATES:
            print(ui.write(make()))
        for edit in getattr(module, "SCENE_EDITS", []):
            print(edit())
