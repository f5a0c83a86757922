#!/usr/bin/env python3
"""Writes the game's sound clips (assets/sounds/*.wav): short synthesized
tones, so no recorded media ships with the game. The output is the same on
every run; run it again after changing a tone and commit the files."""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(parts, decay):
    """Samples of consecutive (frequency Hz, seconds) parts under one exponential fade."""
    samples = []
    total = sum(seconds for _, seconds in parts)
    t0 = 0.0
    for freq, seconds in parts:
        for i in range(int(seconds * RATE)):
            t = t0 + i / RATE
            attack = min(1.0, t / 0.004)  # no click at the start
            fade = math.exp(-t / decay) * max(0.0, 1.0 - t / total)
            samples.append(math.sin(2 * math.pi * freq * t) * attack * fade)
        t0 += seconds
    return samples


def noise_burst(seconds, decay, low, seed):
    """A thud: noise through a one-pole low-pass under a fast fade, over a falling tone.
    The noise comes from a fixed linear congruential sequence, so the file never changes."""
    samples = []
    state = seed
    smooth = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        state = (1103515245 * state + 12345) % 2**31
        white = state / 2**30 - 1.0
        smooth += low * (white - smooth)
        freq = 110.0 * math.exp(-t * 6)  # the body of the blast drops in pitch
        body = math.sin(2 * math.pi * freq * t) * 0.6
        attack = min(1.0, t / 0.002)
        fade = math.exp(-t / decay) * max(0.0, 1.0 - t / seconds)
        samples.append(max(-1.0, min(1.0, (smooth * 2.5 + body) * attack * fade)))
    return samples


def sweep(start_hz, end_hz, seconds, decay):
    """A tone gliding between two pitches (the phase is accumulated so it stays smooth)."""
    samples = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        freq = start_hz * (end_hz / start_hz) ** (t / seconds)
        phase += 2 * math.pi * freq / RATE
        attack = min(1.0, t / 0.004)
        fade = math.exp(-t / decay) * max(0.0, 1.0 - t / seconds)
        samples.append(math.sin(phase) * attack * fade)
    return samples


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * 0.8 * 32767))) for s in samples))


SOUNDS = {
    # A finger on a button: one short, soft tick.
    "button_touch.wav": tone([(880.0, 0.04)], decay=0.012),
    # Something bursting: a low noisy thud.
    "blast.wav": noise_burst(0.35, decay=0.09, low=0.08, seed=20261226),
    # Two things changing places: a quick upward glide.
    "swap.wav": sweep(520.0, 1040.0, 0.12, decay=0.08),
    # A coin landing in the counter: two quick rising notes.
    "coins.wav": tone([(1318.5, 0.05), (1760.0, 0.09)], decay=0.06),
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(out / name, samples)
        print(f"{out / name}: {len(samples)} frames at {RATE} Hz")


if __name__ == "__main__":
    main()
