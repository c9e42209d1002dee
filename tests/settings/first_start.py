#!/usr/bin/env python3
"""Reads the settings file of a first start with a property-list reader that is not the game's.

usage: first_start.py PLAYTEST
"""
import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST = sys.argv.pop(1)

GENERAL = {
    "save": "1",
    "particle_setting": "1",
    "music_settings": "1",
    "sounds_settings": "1",
    "voice_settings": "1",
    "log_facebook": "0",
    "notification_settings": "1",
    "chartboost_banner": "5",
    "chartboost_banner_bool": "0",
    "inApp_bool": "0",
    "count_start_game": "0",
    "ALL_set_kol": "17",
    "ALL_set_number": "14#1#3#5#12#17#10#7#2#11#6#15#8#9#4#13#16",
    "ALL_reklama": "",
    "ALL_set_balance": "0,100/0,1",
    "SHOP_inap": "12000#36000#252000#2400000",
    "SHOP_free": "50#60#110#200",
    "SETTING_Me_banner": "0",
    "TORVELLE_BONUS1_SETTINGS": "2,50/3,60/4,70",
    "USER_Rate": "0",
    "USER_Status": "0",
    "USER_FB_connect": "1",
    "USER_DATA": "1000,1,0,0.0.0.0.0.0.0.0",
    "USER_SETTING": "0",
    "USER_SETTING_1": "1",
    "USER_SETTING_2": "0",
}
LONG_TABLES = {"ALL_set_level", "ALL_stavka_array", "ALL_inAppSettings"}
PER_MACHINE = """
    stolbci_setting stroki_setting kol_vo_line set_line_all stavka_number stavka_array kol_vo_symbol
    win_set_symbol_array symbol_win_array setting_array_scatter setting_rnd setting_rnd_2 GB_shag_random
    Scatter_symbol_coin BonusGame3Symbol BonusGame4Symbol BonusGame5Symbol
""".split() + [f"setting_rnd_s{strips}_{reel}" for strips in (1, 2) for reel in range(1, 6)]
MACHINE_KEYS = {f"k{machine}_{name}" for machine in range(1, 18) for name in PER_MACHINE}


class FirstStart(unittest.TestCase):
    def setUp(self):
        self.data = self.enterContext(tempfile.TemporaryDirectory())
        self.file = Path(self.data, "gameSettings.plist")

    def play(self, *commands):
        """Starts the game, runs the commands and kills it. Returns what they printed."""
        script = "".join(command + "\n" for command in commands)
        run = subprocess.run([PLAYTEST, "--data", self.data], input=script, capture_output=True, text=True, check=True)
        return [line for line in run.stdout.splitlines() if line != "ok"]

    def stored(self):
        return plistlib.loads(self.file.read_bytes())

    def test_the_file_appears_with_every_first_run_value(self):
        self.play()
        stored = self.stored()
        self.assertEqual(set(stored), set(GENERAL) | LONG_TABLES | MACHINE_KEYS)
        self.assertEqual({key: stored[key] for key in GENERAL}, GENERAL)

        self.file.unlink()
        keys = sorted(LONG_TABLES | MACHINE_KEYS)
        self.assertEqual([stored[key] for key in keys], self.play(*(f"get {key}" for key in keys)))

    def test_a_second_start_rewrites_no_default(self):
        self.play()
        edited = self.stored() | {"k3_kol_vo_line": "5", "note": "<уровень> & more"}
        del edited["SHOP_free"]
        self.file.write_bytes(plistlib.dumps(edited))

        self.play("host setParseUserId player")
        of_this_start = {"USER_ID": "player", "count_start_game": "1", "reload_game": "0", "pos_x_scroll_menu": "1"}
        self.assertEqual(self.stored(), edited | of_this_start)


if __name__ == "__main__":
    unittest.main()
