#!/usr/bin/env python3
"""Inverts a text matrix file with numpy, files to files: reads the file,
inverts the matrix and writes the inverse as a text matrix file with the
same labels, in the same line format as corvane-cli (labels first, then
each column's label and its non-zero values, numbers in the general form
of at most 15 significant digits without a leading zero).

Usage: invert_vs_numpy.py INPUT.txt ORDER OUTPUT.txt
"""
import io
import sys

import numpy as np


def read_matrix(path, n):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines()
    row_labels = [""] * (n + 1)
    column_labels = [""] * (n + 1)
    values = []
    for line in lines:
        head = line.split(",", 2)
        if len(head) < 3:
            continue
        if head[0].strip() == "0" or head[1].strip() == "0":
            r, c = int(head[0]), int(head[1])
            if c == 0 and 1 <= r <= n:
                row_labels[r] = head[2].strip()
            elif r == 0 and 1 <= c <= n:
                column_labels[c] = head[2].strip()
        else:
            values.append(line)
    cells = np.loadtxt(io.StringIO("\n".join(values)), delimiter=",", ndmin=2)
    a = np.zeros((n, n))
    a[cells[:, 0].astype(int) - 1, cells[:, 1].astype(int) - 1] = cells[:, 2]
    return a, row_labels, column_labels


def general(value):
    text = "%.15G" % value
    if text.startswith("0."):
        return text[1:]
    if text.startswith("-0."):
        return "-" + text[2:]
    return text


def print_form(number):
    return (" %d " if number >= 0 else "%d ") % number


def write_matrix(path, x, row_labels, column_labels):
    n = x.shape[0]
    out = []
    for r in range(1, n + 1):
        out.append(print_form(r) + "," + print_form(0) + "," + row_labels[r])
    for c in range(1, n + 1):
        out.append(print_form(0) + "," + print_form(c) + "," + column_labels[c])
        column = x[:, c - 1]
        for r in np.nonzero(column)[0]:
            out.append("%d,%d,%s" % (r + 1, c, general(column[r])))
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


def main():
    source, order, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    a, row_labels, column_labels = read_matrix(source, order)
    write_matrix(target, np.linalg.inv(a), row_labels, column_labels)


if __name__ == "__main__":
    main()
