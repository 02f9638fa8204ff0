#!/usr/bin/env python3
"""Scores the trainer evaluation from the raw recognition results in OUT.

The recognizer ran with every phrase result kept (minimum good share 0), so
each word's goodness of pronunciation can be mapped to a score again with other
thresholds: score = 100 / (1 + exp(-(goodness - centre) / width)); an attempt is
accepted when words scoring 50 or more cover at least `share` of the phrase's
duration, and scored as the lesson window scores it. The thresholds are chosen
on the tuning part only; both parts are reported, per condition as well.

The held-out part is also reported in its two halves: the even-numbered
phrases, whose failures were read while the recognizer was developed (which
words of which voices failed), and the odd-numbered ones, which nobody looked
at: the fairest figure of the three.
"""
import math
import os
import sys
from collections import defaultdict

GOALS = {"own": 0.95, "wrong": 0.95, "sub": 0.80}
# What the program ships (SphinxSettings): the tuning part's choice among the
# curves at least 0.3 wide and the shares up to 0.65. Each word's goodness in
# the results already holds a tenth of its weakest phone's (the engine's
# --phone-weight, 0.1: chosen among 0 to 0.3 by the same measure in five-fold
# cross-validation over the tuning part's conditions, as the whole tuning part
# ties at 0 to 0.25). A narrower curve turns
# word scores into 0 or 100, which tells a learner less; a higher share rejects,
# as not an attempt at all, the short phrases of the sample lessons in which one
# word is said badly, where marking that word helps more. The engine's lattice
# weight (2, among 2, 3 and 6: the garbage loop's price per phone) and noise
# floor (40 dB under the speech, among 10, 20, 40 sample units and 40, 45,
# 50 dB) were chosen by the same measure on the tuning part.
SHIPPED = (-4.4, 0.3, 0.5)
CENTRES = [c / 20.0 for c in range(-90, -10)]
WIDTHS = [0.3, 0.4, 0.6]
SHARES = [0.5, 0.55, 0.6, 0.65]


def read(out, part, kind):
    meta = {}
    with open(os.path.join(out, "%s-%s.list" % (part, kind)), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 4:
                meta[(fields[0], fields[1])] = fields[2:]
    items = []
    with open(os.path.join(out, "%s-%s.out" % (part, kind)), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            wave, words, status = fields[0], fields[1], fields[2]
            spans = []
            if status == "accepted" and len(fields) > 4 and fields[4]:
                for w in fields[4].split("|"):
                    _, start, end, _, gop = w.rsplit(":", 4)
                    spans.append((int(end) - int(start), float(gop)))
            m = meta.get((wave, words), ["?", "0"])
            replaced = int(m[2]) - 1 if kind == "sub" and len(m) > 2 else -1
            items.append({"cond": m[0], "phrase": int(m[1]) if m[1].isdigit() else 0, "spans": spans,
                          "replaced": replaced, "heard": status == "accepted"})
    return items


def half_even(v):
    return int(round(v))  # Python rounds halves to even


def score(item, centre, width, share):
    """(accepted, attempt score, word scores) with these thresholds."""
    if not item["heard"] or not item["spans"]:
        return False, 0, []
    scores = [100.0 / (1.0 + math.exp(-(g - centre) / width)) for _, g in item["spans"]]
    total = sum(d for d, _ in item["spans"])
    good = sum(d for (d, _), s in zip(item["spans"], scores) if s >= 50.0)
    if good < share * total:
        return False, 0, scores
    if total == 0:
        return True, 0, scores
    s = sum(half_even(sc) * d for (d, _), sc in zip(item["spans"], scores))
    return True, max(0, min(100, int(s / total))), scores


def passed(kind, item, params):
    accepted, s, words = score(item, *params)
    if kind == "own":
        return accepted and s >= 85
    if kind == "wrong":
        return not accepted or s <= 30
    if not accepted:
        return True
    r = item["replaced"]
    return 0 <= r < len(words) and half_even(words[r]) <= 40


def rates(data, params, by_condition=False):
    result = {}
    for kind, items in data.items():
        groups = defaultdict(list)
        for it in items:
            groups[it["cond"] if by_condition else "all"].append(passed(kind, it, params))
        result[kind] = {g: (sum(v) / len(v), len(v)) for g, v in groups.items()}
    return result


def margin(r):
    return min(r[k]["all"][0] - GOALS[k] for k in GOALS)


def choose(tune, centres, widths, shares):
    """The thresholds with the best worst margin over the goals on the tuning part."""
    best = None
    for c in centres:
        for w in widths:
            for sh in shares:
                r = rates(tune, (c, w, sh))
                key = (margin(r), sum(r[k]["all"][0] for k in GOALS))
                if best is None or key > best[0]:
                    best = (key, (c, w, sh))
    return best[1]


def halves(part_data):
    """The part's items of even- and of odd-numbered phrases."""
    return ({k: [it for it in v if it["phrase"] % 2 == 0] for k, v in part_data.items()},
            {k: [it for it in v if it["phrase"] % 2 == 1] for k, v in part_data.items()})


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "build/trainer-eval"
    data = {part: {k: read(out, part, k) for k in GOALS} for part in ("tune", "held")}
    data["held, even phrases"], data["held, odd phrases"] = halves(data["held"])
    chosen = choose(data["tune"], CENTRES, WIDTHS, SHARES)
    lines = ["# Trainer evaluation (generated by scripts/trainer-eval/evaluate.sh)",
             "# pass rates: own = own phrase accepted with score >= 85 (goal 95 %); wrong = another phrase",
             "# rejected or <= 30 (goal 95 %); sub = the replaced word <= 40 or the attempt rejected (goal 80 %)",
             "thresholds\tcentre\twidth\tshare"]
    lines.append("chosen on the tuning part\t%g\t%g\t%g" % chosen)
    lines.append("shipped\t%g\t%g\t%g" % SHIPPED)
    lines.append("")
    lines.append("part\tthresholds\town\twrong\tsub\tutterances")
    for part in ("tune", "held", "held, even phrases", "held, odd phrases"):
        if not data[part]["own"]:
            continue
        for name, params in (("chosen", chosen), ("shipped", SHIPPED)):
            r = rates(data[part], params)
            lines.append("%s\t%s\t%.1f %%\t%.1f %%\t%.1f %%\t%d" % (
                part, name, 100 * r["own"]["all"][0], 100 * r["wrong"]["all"][0], 100 * r["sub"]["all"][0],
                r["own"]["all"][1]))
    lines.append("")
    lines.append("held-out part by condition, shipped thresholds")
    lines.append("condition\town\twrong\tsub")
    r = rates(data["held"], SHIPPED, by_condition=True)
    for cond in sorted(r["own"]):
        lines.append("%s\t%.0f %%\t%.0f %%\t%.0f %%" % (cond, 100 * r["own"][cond][0], 100 * r["wrong"][cond][0],
                                                       100 * r["sub"][cond][0]))
    text = "\n".join(lines) + "\n"
    print(text, end="")
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "results.txt"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
