#!/usr/bin/env python3
"""Merges the tables of one primer set, one per genome, into a single table.

The merged table keeps quillon-cli's form: one header line after "#", led by a `genome`
column, then each genome's rows in the order given (the sample sheet's). The header is copied
from the first table rather than written here, so the merge follows quillon-cli when its table
gains columns; tables whose headers differ are refused, since their columns would not line up.

Bytes are copied as they are: record names come from the genome files, whatever their
encoding.

    merge_tables.py OUTPUT GENOME=TABLE...
"""

import sys


class MergeError(ValueError):
    """A table that cannot be merged; the message names the file."""


def merge_tables(tables, output_path):
    """tables: (genome, table path) pairs, in the order the rows are wanted."""
    header = None
    first_path = None
    with open(output_path, "wb") as out:
        for genome, path in tables:
            with open(path, "rb") as table:
                head = table.readline()
                if not head.startswith(b"#"):
                    raise MergeError(
                        f"{path}: not a table (no header line after '#'): only quillon-cli's "
                        f"tab-separated table is merged; other formats stay in one file per "
                        f"genome"
                    )
                if header is None:
                    header, first_path = head, path
                    out.write(b"#genome\t" + head[1:].rstrip(b"\r\n") + b"\n")
                elif head != header:
                    raise MergeError(f"{path}: its columns differ from those of {first_path}")
                label = genome.encode() + b"\t"
                for line in table:
                    if line.strip():
                        out.write(label + line.rstrip(b"\r\n") + b"\n")


def main(arguments):
    if len(arguments) < 2 or any("=" not in argument for argument in arguments[1:]):
        print("usage: merge_tables.py OUTPUT GENOME=TABLE...", file=sys.stderr)
        return 2
    try:
        merge_tables([argument.split("=", 1) for argument in arguments[1:]], arguments[0])
    except (MergeError, OSError) as error:
        print(error, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
