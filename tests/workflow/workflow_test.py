#!/usr/bin/env python3
"""Runs the Snakemake workflow of workflow/ on three small genomes and two primer sets with the
built quillon-cli, and checks the merged tables row by row.

    workflow_test.py QUILLON_CLI WORKFLOW_DIR

The genomes are slices of the lambda phage genome (data/): alpha is bases 1-3000, beta
10001-13000, and gamma two records, gamma_left (bases 1001-2500) and gamma_right
(11001-12500). Each primer pair was cut from the phage at known places:
  set one: P1 (product 1201-1700, so in alpha and in gamma_left) and P2 (11201-11800, in beta
           and gamma_right);
  set two: Q1 (2601-2900, alpha only), Q2 (12001-12900, 900 bases: beyond the set's
           --limit 400) and Q3 (10201-10500, beta only); gamma has none;
  set three, a pair file: P1 without sizes, and Q2 with its own sizes 800-1000, which reach
           its product whatever the default limit.
Positions in the tables count from each record's start.

Exits 77 (a skip for CTest) when snakemake is not installed.
"""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
SKIP = 77

# The columns checked: those that place a product. The table may gain others.
KEY_COLUMNS = ("genome", "record", "forward_id", "reverse_id", "start", "end", "size")

EXPECTED = {
    "one": [
        ("alpha", "lambda_1_3000", "P1_F", "P1_R", "1201", "1700", "500"),
        ("beta", "lambda_10001_13000", "P2_F", "P2_R", "1201", "1800", "600"),
        ("gamma", "gamma_left", "P1_F", "P1_R", "201", "700", "500"),
        ("gamma", "gamma_right", "P2_F", "P2_R", "201", "800", "600"),
    ],
    "two": [
        ("alpha", "lambda_1_3000", "Q1_F", "Q1_R", "2601", "2900", "300"),
        ("beta", "lambda_10001_13000", "Q3_F", "Q3_R", "201", "500", "300"),
    ],
    "three": [
        ("alpha", "lambda_1_3000", "P1:A", "P1:B", "1201", "1700", "500"),
        ("beta", "lambda_10001_13000", "Q2:A", "Q2:B", "2001", "2900", "900"),
        ("gamma", "gamma_left", "P1:A", "P1:B", "201", "700", "500"),
    ],
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def make_run(folder, quillon_cli, genome_rows):
    """Lays out a run folder: the sheets under sheets/ (beta compressed beside them, named
    relative to the sheet) and a config file naming the built quillon-cli."""
    sheets = os.path.join(folder, "sheets")
    os.makedirs(sheets)
    with open(os.path.join(DATA, "beta.fa"), "rb") as plain:
        with gzip.open(os.path.join(sheets, "beta.fa.gz"), "wb") as packed:
            packed.write(plain.read())
    write(
        os.path.join(sheets, "genomes.tsv"),
        "# three slices of the lambda phage genome\ngenome\tpath\n"
        + "".join(f"{name}\t{path}\n" for name, path in genome_rows),
    )
    write(
        os.path.join(sheets, "primer_sets.tsv"),
        "set\tpath\tkind\toptions\n"
        f"one\t{os.path.join(DATA, 'one.fasta')}\t\t\n"
        f"two\t{os.path.join(DATA, 'two.fasta')}\tprimers\t--limit 400 --preset Classic\n"
        f"three\t{os.path.join(DATA, 'three.pairs')}\tpairs\n",
    )
    config = os.path.join(folder, "config.yaml")
    write(
        config,
        "genomes: sheets/genomes.tsv\n"
        "primer_sets: sheets/primer_sets.tsv\n"
        f"quillon_cli: '{quillon_cli}'\n"
        "threads: 2\n",
    )
    return config


def snakemake(snakemake_path, workflow_dir, folder, config):
    return subprocess.run(
        [
            snakemake_path,
            "--snakefile",
            os.path.join(workflow_dir, "Snakefile"),
            "--directory",
            folder,
            "--configfile",
            config,
            "--cores",
            "2",
            "--quiet",
        ],
        capture_output=True,
        text=True,
        timeout=300,
    )


def key_rows(table_path):
    with open(table_path, encoding="utf-8") as table:
        lines = table.read().splitlines()
    header = lines[0].lstrip("#").split("\t")
    positions = [header.index(column) for column in KEY_COLUMNS]
    return lines[0], [tuple(line.split("\t")[p] for p in positions) for line in lines[1:]]


GENOMES = [
    ("alpha", os.path.join(DATA, "alpha.fa")),
    ("beta", "beta.fa.gz"),
    ("gamma", os.path.join(DATA, "gamma.fa")),
]


def test_merged_tables(snakemake_path, quillon_cli, workflow_dir, scratch):
    folder = os.path.join(scratch, "good")
    config = make_run(folder, quillon_cli, GENOMES)
    run = snakemake(snakemake_path, workflow_dir, folder, config)
    check(run.returncode == 0, f"the workflow failed:\n{run.stdout}\n{run.stderr}")
    if run.returncode != 0:
        return
    for primer_set, expected in EXPECTED.items():
        merged = os.path.join(folder, "results", f"{primer_set}.tsv")
        header, rows = key_rows(merged)
        # Genomes in the sheet's order; within a genome, whatever order quillon-cli prints.
        check(
            [row[0] for row in rows] == [row[0] for row in expected]
            and sorted(rows) == sorted(expected),
            f"{primer_set}: rows {rows}, expected {expected}",
        )
        # The header is quillon-cli's own, with the genome column put before it.
        with open(
            os.path.join(folder, "results", primer_set, "gamma.tsv"), encoding="utf-8"
        ) as one:
            own_header = one.readline().rstrip("\n")
        check(
            header == "#genome\t" + own_header[1:],
            f"{primer_set}: header {header!r} from {own_header!r}",
        )
    # A second run finds everything up to date and leaves the tables as they are.
    again = snakemake(snakemake_path, workflow_dir, folder, config)
    check(
        again.returncode == 0 and "Nothing to be done" in again.stdout + again.stderr,
        f"a second run was not a no-op:\n{again.stdout}\n{again.stderr}",
    )


def test_failed_genome(snakemake_path, quillon_cli, workflow_dir, scratch):
    # A genome file that holds no sequence at all: its run fails, and the failure carries
    # quillon-cli's own message, naming the file; no merged table claims to be whole.
    folder = os.path.join(scratch, "failing")
    broken = os.path.join(scratch, "broken.fa")
    with open(broken, "wb") as file:
        file.write(b"\x00\x01\x02 not a sequence file\xff\xfe")
    config = make_run(folder, quillon_cli, GENOMES + [("broken", broken)])
    run = snakemake(snakemake_path, workflow_dir, folder, config)
    output = run.stdout + run.stderr
    check(run.returncode != 0, "the workflow succeeded on a broken genome")
    # quillon-cli's own line, not merely the command Snakemake echoes.
    check(
        f"quillon-cli: {broken}: " in output and "Error in rule pcr" in output,
        f"the failure does not show quillon-cli's message on broken.fa:\n{output}",
    )
    for primer_set in EXPECTED:
        check(
            not os.path.exists(os.path.join(folder, "results", primer_set, "broken.tsv")),
            f"a partial table of the broken genome was left for set {primer_set}",
        )
        check(
            not os.path.exists(os.path.join(folder, "results", f"{primer_set}.tsv")),
            f"a merged table was written for set {primer_set} without the broken genome",
        )


def load_scripts(workflow_dir):
    sys.dont_write_bytecode = True  # the source tree is left as it was
    sys.path.insert(0, os.path.join(workflow_dir, "scripts"))
    import merge_tables
    import sample_sheets

    return merge_tables, sample_sheets


def test_merge_refuses_tables_that_do_not_line_up(merge_tables, scratch):
    def table(name, content):
        path = os.path.join(scratch, name)
        with open(path, "wb") as file:
            file.write(content)
        return path

    # Bytes pass as they are (a record named in Latin-1), a last line without its line end
    # keeps its row, and a genome without products adds no row.
    first = table("first.tsv", b"#record\tstart\nchr\xe9\t5\nchr2\t7")
    empty = table("empty.tsv", b"#record\tstart\n")
    merged = os.path.join(scratch, "merged.tsv")
    merge_tables.merge_tables([("g1", first), ("g2", empty), ("g3", first)], merged)
    with open(merged, "rb") as file:
        check(
            file.read() == b"#genome\trecord\tstart\ng1\tchr\xe9\t5\ng1\tchr2\t7\n"
            b"g3\tchr\xe9\t5\ng3\tchr2\t7\n",
            "merge of plain tables",
        )
    other = table("other.tsv", b"#record\tstart\tstrand\nchr\t5\t+\n")
    bed = table("products.bed", b"chr\t4\t300\tP1\t100\t+\n")
    for tables, named in (([first, other], "other.tsv"), ([bed], "products.bed")):
        try:
            merge_tables.merge_tables([("g", path) for path in tables], merged)
            failures.append(f"merged {named} with {tables}")
        except merge_tables.MergeError as error:
            check(named in str(error), f"the merge's refusal does not name {named}: {error}")


def test_sheets_refuse_what_cannot_name_results(sample_sheets, scratch):
    cases = [
        ("genome\tpath\nalpha\ta.fa\nalpha\tb.fa\n", "line 3"),  # a name twice
        ("genome\tpath\nsub/alpha\ta.fa\n", "line 2"),  # a name that is a path
        ("genome\tpath\n.hidden\ta.fa\n", "line 2"),
        ("genome\tpath\nalpha\n", "line 2"),  # no path
        ("alpha\ta.fa\n", "line 1"),  # no header line
    ]
    for number, (text, where) in enumerate(cases):
        path = os.path.join(scratch, f"genomes{number}.tsv")
        write(path, text)
        try:
            sample_sheets.read_genomes(path)
            failures.append(f"sheet accepted: {text!r}")
        except sample_sheets.SheetError as error:
            check(path in str(error) and where in str(error), f"{text!r}: {error}")
    sets = os.path.join(scratch, "sub", "sets.tsv")
    write(
        sets,
        'set\tpath\toptions\nfast\tp.fa\t--preset "Fast and furious" --limit 50\n'
        "plain\t/abs/q.fa\n",
    )
    read = sample_sheets.read_primer_sets(sets)
    check(list(read) == ["fast", "plain"], f"set order {list(read)}")
    check(read["fast"].path == os.path.join(scratch, "sub", "p.fa"), read["fast"].path)
    check(
        read["fast"].options == ["--preset", "Fast and furious", "--limit", "50"],
        f"options {read['fast'].options}",
    )
    check(read["plain"].path == "/abs/q.fa" and read["plain"].options == []
          and read["plain"].kind == "primers", "plain set")
    # An option given to every run and again by a set would fail each of the set's jobs.
    try:
        sample_sheets.check_no_option_twice(["--limit=2000"], read, sets)
        failures.append("an option given twice was let through")
    except sample_sheets.SheetError as error:
        check("fast" in str(error) and "--limit" in str(error), str(error))
    sample_sheets.check_no_option_twice(["--matches"], read, sets)
    write(sets, "set\tpath\tkind\ns\tp.fa\tprimer\n")
    try:
        sample_sheets.read_primer_sets(sets)
        failures.append("a set of an unknown kind was accepted")
    except sample_sheets.SheetError as error:
        check('"primer"' in str(error) and "line 2" in str(error), str(error))
    write(sets, "set\tpath\toptions\ns\tp.fa\t--target=other.fa\n")
    try:
        sample_sheets.read_primer_sets(sets)
        failures.append("a set's options replaced the target")
    except sample_sheets.SheetError as error:
        check("--target" in str(error), str(error))


def main(arguments):
    if len(arguments) != 2:
        print("usage: workflow_test.py QUILLON_CLI WORKFLOW_DIR", file=sys.stderr)
        return 2
    quillon_cli, workflow_dir = (os.path.abspath(argument) for argument in arguments)
    merge_tables, sample_sheets = load_scripts(workflow_dir)
    scratch = tempfile.mkdtemp(prefix="quillon-workflow-")
    try:
        test_merge_refuses_tables_that_do_not_line_up(merge_tables, scratch)
        test_sheets_refuse_what_cannot_name_results(sample_sheets, scratch)
        snakemake_path = shutil.which("snakemake")
        if snakemake_path is None:
            for failure in failures:
                print("FAILED:", failure)
            print("snakemake is not installed: the workflow runs are skipped")
            return 1 if failures else SKIP
        test_merged_tables(snakemake_path, quillon_cli, workflow_dir, scratch)
        test_failed_genome(snakemake_path, quillon_cli, workflow_dir, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
