#!/usr/bin/env python3
# Line-level random mutations of a channel file (a long value or field, a line repeated
# many times, lines dropped, cut or moved, bytes changed), each run through a reader
# command; the files that make it die of a signal are kept. It found the files that
# brought libdvbv5 down (fuzz/corpus/fuzz_dvb_files holds them).
#   SEED=3 fuzz/mutate_lines.py good.conf "build/cli/qvt-cli scanfile {} --scan-format dvbv5" 300 /tmp/out
import os, random, subprocess, sys

def mutations(lines, rnd):
    ls = list(lines)
    for _ in range(rnd.randint(1, 3)):
        k = rnd.randrange(8)
        i = rnd.randrange(len(ls)) if ls else 0
        if k == 0 and ls:                       # a long value
            key = ls[i].split('=')[0] if '=' in ls[i] else ls[i]
            ls[i] = key.rstrip() + ' = ' + 'X' * rnd.choice([60, 80, 200])
        elif k == 1 and ls:                     # a line repeated many times
            ls[i:i] = [ls[i]] * rnd.choice([10, 80, 200])
        elif k == 2 and ls:
            del ls[i]
        elif k == 3 and ls:                     # a long token
            ws = ls[i].split(' ')
            j = rnd.randrange(len(ws))
            ws[j] = 'Y' * rnd.choice([40, 100])
            ls[i] = ' '.join(ws)
        elif k == 4 and ls:
            ls.insert(rnd.randrange(len(ls)+1), ls[i])
        elif k == 5 and ls:                     # bytes flipped
            b = bytearray(ls[i], 'latin1')
            if b:
                b[rnd.randrange(len(b))] = rnd.randrange(256)
            ls[i] = b.decode('latin1')
        elif k == 6 and ls:
            ls[i] = ls[i][:rnd.randrange(len(ls[i])+1)]
        else:
            ls.insert(0, ls[i] if ls else '')
    return ls

def main():
    seed_file, cmd, n, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    os.makedirs(out, exist_ok=True)
    lines = open(seed_file, encoding='latin1').read().split('\n')
    rnd = random.Random(int(os.environ.get('SEED', '1')))
    crashes = 0
    for t in range(n):
        path = os.path.join(out, 'cur.conf')
        with open(path, 'w', encoding='latin1') as f:
            f.write('\n'.join(mutations(lines, rnd)))
        r = subprocess.run(cmd.replace('{}', path), shell=True, capture_output=True)
        if r.returncode < 0 or r.returncode >= 128:
            crashes += 1
            os.rename(path, os.path.join(out, 'crash-%d.conf' % t))
    print('%d of %d crashed' % (crashes, n))

main()
