#!/usr/bin/env python3
"""Synthesises Tablora's sound effects and its music loop.

Every effect the game plays ("sound/<name>.ogg") and the background music
("sound/music.mp3") is made here from sine tones, plucked strings and shaped
noise, then encoded with sox (Debian packages sox and libsox-fmt-mp3). The
output is the same on every run (fixed random seed).

    python3 tools/sounds/make_sounds.py [--out assets/res/sound] [--only NAME]
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """Frequency of a note name such as "C5" or "F#4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        steps += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        steps -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((steps + 12 * (int(rest) - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(samples, attack, release):
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    for i in range(n):
        gain = 1.0
        if i < a:
            gain = i / a
        if i > n - r:
            gain *= max(0.0, (n - i) / r)
        samples[i] *= gain
    return samples


def tone(freq, seconds, volume=0.5, decay=6.0, harmonics=(1.0,), freq_end=None, vibrato=0.0):
    """A tone with an exponential decay; harmonics give the partials' levels."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq + (freq_end - freq) * (i / n)
        if vibrato:
            f *= 1 + 0.004 * math.sin(TAU * vibrato * t)
        phase += TAU * f / RATE
        value = sum(level * math.sin(phase * (k + 1)) for k, level in enumerate(harmonics))
        out.append(volume * value * math.exp(-decay * t))
    return envelope(out, 0.004, 0.02)


def pluck(freq, seconds, volume=0.5, damping=0.996, rng=None):
    """A plucked string (Karplus-Strong)."""
    rng = rng or random.Random(int(freq))
    period = max(2, int(RATE / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        value = ring[i % period]
        nxt = ring[(i + 1) % period]
        ring[i % period] = damping * 0.5 * (value + nxt)
        out.append(volume * value)
    return envelope(out, 0.002, 0.05)


def noise(seconds, volume=0.5, low=0.0, high=1.0, decay=30.0, seed=1):
    """Noise band-limited by two one-pole filters (0..1 of the band), decaying."""
    rng = random.Random(seed)
    out = []
    lp = hp = 0.0
    for i in range(int(seconds * RATE)):
        x = rng.uniform(-1, 1)
        lp += high * (x - lp)
        hp += low * (lp - hp)
        out.append(volume * (lp - hp) * math.exp(-decay * i / RATE))
    return envelope(out, 0.002, 0.01)


def mix(*parts):
    """Mixes (offset seconds, samples) pairs."""
    length = max(int(offset * RATE) + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        start = int(offset * RATE)
        for i, value in enumerate(samples):
            out[start + i] += value
    return out


def arpeggio(names, step, length, volume=0.35, harmonics=(1.0, 0.3, 0.1), decay=5.0):
    return mix(*[(i * step, tone(note(n), length, volume, decay, harmonics)) for i, n in enumerate(names)])


def chime(freq, seconds=0.5, volume=0.3):
    return tone(freq, seconds, volume, 7.0, (1.0, 0.0, 0.35, 0.0, 0.15))


def effects():
    combo_notes = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]
    sounds = {
        "Button": mix((0, tone(1400, 0.05, 0.35, 60, (1.0, 0.2))), (0, noise(0.02, 0.25, 0.3, 0.9, 150))),
        "ButtonShow": tone(520, 0.16, 0.35, 12, (1.0, 0.25), freq_end=1040),
        "CantPick": mix((0, tone(196, 0.11, 0.35, 8, (1.0, 0.5, 0.3, 0.2))),
                        (0.14, tone(165, 0.16, 0.35, 8, (1.0, 0.5, 0.3, 0.2)))),
        "Setcard": noise(0.07, 0.5, 0.25, 0.8, 55, seed=3),
        "send_one": mix((0, chime(note("E6"))), (0.07, chime(note("B6"), 0.6))),
        "focus": mix((0, tone(1760, 0.05, 0.25, 50)), (0, noise(0.03, 0.2, 0.4, 1.0, 120, seed=5))),
        "PickCard": mix((0, noise(0.09, 0.45, 0.15, 0.6, 35, seed=7)), (0.02, tone(900, 0.05, 0.12, 60))),
        "perfect": arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.06, 0.5, 0.3),
        "perfect_score": mix(*[(i * 0.05, chime(note(n), 0.4, 0.22)) for i, n in enumerate(["G6", "C7", "E7", "G7"])]),
        "add_coin": mix((0, chime(1568, 0.25, 0.3)), (0.06, chime(2093, 0.4, 0.3))),
        "getcoins": mix(*[(i * 0.07, chime(f, 0.3, 0.25)) for i, f in enumerate([1568, 2093, 1760, 2349, 2093, 2637])]),
        "buy_items": mix((0, arpeggio(["G5", "C6", "E6", "G6"], 0.05, 0.35, 0.3)),
                         (0.2, chime(note("C7"), 0.6, 0.25))),
        "lose": mix((0, tone(note("G4"), 0.35, 0.3, 3, (1.0, 0.4, 0.2), vibrato=5)),
                    (0.32, tone(note("F#4"), 0.35, 0.3, 3, (1.0, 0.4, 0.2), vibrato=5)),
                    (0.64, tone(note("F4"), 0.8, 0.3, 2.5, (1.0, 0.4, 0.2), freq_end=note("E4"), vibrato=5))),
        "win": mix((0, arpeggio(["C5", "E5", "G5"], 0.12, 0.4, 0.3)),
                   (0.36, tone(note("C6"), 0.9, 0.25, 2.5, (1.0, 0.3, 0.1))),
                   (0.36, tone(note("G5"), 0.9, 0.18, 2.5, (1.0, 0.3))),
                   (0.36, tone(note("E5"), 0.9, 0.18, 2.5, (1.0, 0.3)))),
        "star_xp": mix((0, chime(note("A6"), 0.35)), (0.05, chime(note("E7"), 0.45, 0.2))),
        "Card3DEffect": noise(0.25, 0.35, 0.05, 0.35, 10, seed=11),
        # A booster at work: a rising sparkle over a soft swish.
        "UseTool": mix((0, noise(0.3, 0.25, 0.05, 0.5, 8, seed=13)),
                       (0.02, arpeggio(["G5", "B5", "D6", "G6"], 0.05, 0.3, 0.25))),
        # A pair was missed: a questioning two-note "uh-oh".
        "should_undo": mix((0, tone(note("A4"), 0.16, 0.32, 6, (1.0, 0.5, 0.2))),
                           (0.17, tone(note("E4"), 0.3, 0.32, 5, (1.0, 0.5, 0.2), freq_end=note("D#4")))),
        # A level button's star pops into its slot.
        "star_appear": mix((0, tone(880, 0.12, 0.3, 14, (1.0, 0.3), freq_end=1760)),
                           (0.05, chime(note("A6"), 0.3, 0.2))),
        # The star chest drops onto the dialog: a wooden thud and a rattle of coins.
        "chest_land_01": mix((0, tone(92, 0.35, 0.55, 9, (1.0, 0.6, 0.3), freq_end=60)),
                             (0, noise(0.12, 0.45, 0.02, 0.3, 30, seed=17)),
                             (0.08, noise(0.18, 0.18, 0.5, 1.0, 25, seed=19)),
                             (0.1, chime(2093, 0.2, 0.12))),
        # The lid creaks up and the treasure shines.
        "chest_open_01": mix((0, tone(330, 0.22, 0.22, 4, (1.0, 0.5, 0.3), freq_end=520, vibrato=9)),
                             (0, noise(0.2, 0.15, 0.1, 0.5, 12, seed=23)),
                             (0.18, arpeggio(["C6", "E6", "G6", "C7", "E7"], 0.05, 0.45, 0.25))),
    }
    for k, name in enumerate(combo_notes):
        sounds["combo%d" % k] = mix((0, pluck(note(name), 0.4, 0.45)), (0, tone(note(name) * 2, 0.3, 0.1, 9)))
    for i in (1, 2, 3):
        top = ["E6", "G6", "C7"][i - 1]
        sounds["stars_%d" % i] = mix((0, chime(note(top), 0.7, 0.3)), (0.04, chime(note(top) * 1.5, 0.6, 0.15)))
        sounds["star_chest_collect_%d" % i] = mix(
            *[(j * 0.05, chime(note(n), 0.35, 0.22)) for j, n in enumerate(["C6", "E6", "G6", "C7"][:i + 1])])
    return sounds


def music():
    """Eight bars at 100 beats a minute, C - Am - F - G twice: pads, bass and a
    plucked melody that loops seamlessly (every voice ends before the bar line)."""
    beat = 0.6
    bars = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 2
    roots = ["C3", "A2", "F2", "G2"] * 2
    melody = [
        "E5 G5 A5 G5 E5 D5 C5 D5", "E5 C5 A4 C5 E5 D5 C5 A4", "F5 A5 C6 A5 F5 E5 C5 A4", "G5 B5 D6 B5 G5 F5 D5 B4",
        "E5 G5 C6 G5 E5 G5 A5 G5", "A5 E5 C5 E5 A5 G5 E5 C5", "C6 A5 F5 A5 C6 A5 G5 F5", "D5 G5 B5 D6 B5 G5 D5 G4",
    ]
    rng = random.Random(2024)
    parts = []
    for bar, chord in enumerate(bars):
        start = bar * 4 * beat
        for name in chord:
            pad = tone(note(name), 4 * beat - 0.05, 0.07, 0.25, (1.0, 0.15, 0.05), vibrato=4)
            parts.append((start, envelope(pad, 0.3, 0.5)))
        for b in range(4):
            parts.append((start + b * beat, tone(note(roots[bar]), beat * 0.9, 0.22, 4.0, (1.0, 0.4, 0.15))))
        for i, name in enumerate(melody[bar].split()):
            if i % 2 == 1 and rng.random() < 0.25:
                continue  # a rest now and then
            parts.append((start + i * beat / 2, pluck(note(name), beat * 0.9, 0.16, 0.994, rng)))
    out = mix(*parts)
    out = out[:int(8 * 4 * beat * RATE)]
    return out


def write_wav(path, samples, level):
    """16-bit mono with the peak at `level` of full scale."""
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = level / peak * 32767
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-32767, min(32767, s * scale)))) for s in samples))


def encode(wav, out):
    # Vorbis quality 1 for the effects, 64 kbit/s for the music.
    quality = "1" if out.endswith(".ogg") else "64"
    subprocess.run(["sox", wav, "-C", quality, out], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                      "assets", "res", "sound"))
    parser.add_argument("--only", help="make only this sound (or 'music')")
    args = parser.parse_args()
    if not shutil.which("sox"):
        sys.exit("sox is needed (Debian packages sox and libsox-fmt-mp3)")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        made = 0
        for name, samples in effects().items():
            if args.only in (None, name):
                wav = os.path.join(work, name + ".wav")
                write_wav(wav, samples, 0.8)
                encode(wav, os.path.join(args.out, name + ".ogg"))
                made += 1
        if args.only in (None, "music"):
            wav = os.path.join(work, "music.wav")
            write_wav(wav, music(), 0.7)
            encode(wav, os.path.join(args.out, "music.mp3"))
            made += 1
    print("%d sounds in %s" % (made, os.path.abspath(args.out)))


if __name__ == "__main__":
    main()
