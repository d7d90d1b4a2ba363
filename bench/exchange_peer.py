#!/usr/bin/python3
"""The peer of exchange_bench: python3-vobject on the vCard file the benchmark wrote, and the
csv module on its delimited-text file.

Times, each the best of three, (1) the vCard file read into every property's value and (2) the
same cards serialized again, and prints "read SECONDS" and "write SECONDS"; then (3) the text
file read by csv.reader into every value and (4) the same rows written by csv.writer, printed
as "csv_read SECONDS" and "csv_write SECONDS". Run it under the system's python3, where Debian's
python3-vobject is installed.
"""
import csv
import io
import sys
import time

import vobject


def best_of_three(work):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def read_values(path):
    with open(path, encoding='utf-8', newline='') as f:
        text = f.read()
    count = 0
    for card in vobject.readComponents(text):
        for lines in card.contents.values():
            for line in lines:
                line.value
                count += 1
    return count


def read_rows(path):
    with open(path, encoding='utf-8', newline='') as f:
        return [row for row in csv.reader(f)]


def write_rows(rows):
    out = io.StringIO()
    csv.writer(out, lineterminator='\n').writerows(rows)
    return out.getvalue()


def main():
    path = sys.argv[1]
    print('read %.6f' % best_of_three(lambda: read_values(path)))
    with open(path, encoding='utf-8', newline='') as f:
        cards = list(vobject.readComponents(f.read()))
    print('write %.6f' % best_of_three(lambda: ''.join(card.serialize() for card in cards)))
    if len(sys.argv) > 2:
        print('csv_read %.6f' % best_of_three(lambda: read_rows(sys.argv[2])))
        rows = read_rows(sys.argv[2])
        print('csv_write %.6f' % best_of_three(lambda: write_rows(rows)))


if __name__ == '__main__':
    main()
