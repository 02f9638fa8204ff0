#!/usr/bin/env python3
"""Synthesizes the trainer evaluation set into OUT (default build/trainer-eval).

Every phrase of phrases.txt is spoken, as written and with one word replaced,
by every voice of voices.txt of the same part, at three speaking rates, once
quiet and once mixed with pink noise. Writes OUT/audio/... (16 kHz mono 16-bit
waves, 0.3 s of silence around the speech) and the recognition lists
OUT/<part>-own.list, -wrong.list, -sub.list (wave<TAB>words). Generation is
repeatable and only redoes missing files. Needs espeak-ng, flite, festival
(text2wave) and sox.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RATES = {"slow": (140, 1.2), "normal": (175, 1.0), "fast": (215, 0.82)}
NOISE_VOLUME = 0.06  # pink noise amplitude (sox "vol"); speech is normalised to -3 dBFS
WRONG_OFFSET = 7     # the phrase recognized against phrase i + 7 of the same part


def rows(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        return [l.rstrip("\n").split("\t") for l in f if l.strip() and not l.startswith("#")]


def speak(synth, voice, rate, text, out):
    speed, stretch = RATES[rate]
    raw = out + ".raw.wav"
    if synth == "espeak-ng":
        cmd = ["espeak-ng", "-v", voice, "-s", str(speed), "-w", raw, text]
        subprocess.run(cmd, check=True, capture_output=True)
    elif synth == "flite":
        cmd = ["flite", "-voice", voice, "--setf", "duration_stretch=%g" % stretch, "-t", text, "-o", raw]
        subprocess.run(cmd, check=True, capture_output=True)
    else:
        cmd = ["text2wave", "-eval", "(voice_%s)" % voice, "-eval", "(Parameter.set 'Duration_Stretch %g)" % stretch,
               "-o", raw]
        subprocess.run(cmd, input=text.encode(), check=True, capture_output=True)
    return raw


def make(job):
    synth, voice, rate, noisy, text, out = job
    if os.path.exists(out):
        return out
    os.makedirs(os.path.dirname(out), exist_ok=True)
    clean = out + ".clean.wav"
    # The noisy copy is the quiet recording with noise mixed in: spoken once.
    quiet = out.replace("_noisy" + os.sep, "_quiet" + os.sep)
    raw = None
    if noisy and os.path.exists(quiet):
        shutil.copyfile(quiet, clean)
    else:
        raw = speak(synth, voice, rate, text, out)
        subprocess.run(["sox", raw, "-r", "16000", "-c", "1", "-b", "16", clean, "gain", "-n", "-3", "pad", "0.3", "0.3"],
                       check=True, capture_output=True)
    if noisy:
        noise = out + ".noise.wav"
        subprocess.run(["sox", clean, noise, "synth", "pinknoise", "vol", str(NOISE_VOLUME)], check=True,
                       capture_output=True)
        subprocess.run(["sox", "-m", clean, noise, out], check=True, capture_output=True)
        os.remove(noise)
    else:
        os.replace(clean, out)
    for f in (raw, clean):
        if f and os.path.exists(f):
            os.remove(f)
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build", "trainer-eval")
    out = os.path.abspath(out)
    phrases = rows("phrases.txt")
    voices = rows("voices.txt")
    jobs, lists = [], {}
    for part in ("tune", "held"):
        ps = [p for p in phrases if p[0] == part]
        for lst in ("own", "wrong", "sub"):
            lists[(part, lst)] = []
        for _, synth, voice in [v for v in voices if v[0] == part]:
            for rate in RATES:
                for noisy in (False, True):
                    cond = "%s_%s_%s_%s" % (synth, voice.replace("+", "-"), rate, "noisy" if noisy else "quiet")
                    for i, p in enumerate(ps):
                        own = os.path.join(out, "audio", part, cond, "p%02d_own.wav" % i)
                        sub = os.path.join(out, "audio", part, cond, "p%02d_sub.wav" % i)
                        jobs.append((synth, voice, rate, noisy, p[1], own))
                        jobs.append((synth, voice, rate, noisy, p[3], sub))
                        other = ps[(i + WRONG_OFFSET) % len(ps)]
                        lists[(part, "own")].append("%s\t%s\t%s\t%d" % (own, p[2], cond, i))
                        lists[(part, "wrong")].append("%s\t%s\t%s\t%d" % (own, other[2], cond, i))
                        lists[(part, "sub")].append("%s\t%s\t%s\t%d\t%s" % (sub, p[2], cond, i, p[4]))
    with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "2"))) as pool:
        for stage in (False, True):
            for n, _ in enumerate(pool.map(make, [j for j in jobs if j[3] == stage]), 1):
                if n % 200 == 0:
                    print("%d/%d" % (n, len(jobs) // 2), file=sys.stderr)
    for (part, lst), lines in lists.items():
        with open(os.path.join(out, "%s-%s.list" % (part, lst)), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    print(out)


if __name__ == "__main__":
    main()
