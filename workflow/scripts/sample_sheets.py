"""The workflow's two sample sheets, read into plain values.

genomes.tsv      genome<TAB>path
primer_sets.tsv  set<TAB>path[<TAB>kind][<TAB>options]

A sheet is tab-separated text. Blank lines and lines starting with "#" are skipped; the first
other line names the columns (more columns than these may follow and are ignored, so that a
sheet can carry notes). A relative path is taken from the sheet's own folder, so that a sheet
and its files can move together. Names become file names under results/, so they are kept to
letters, digits and ". _ + -", and each appears once. A set's kind is "primers" (a primer
list: every primer may pair with every other, the default) or "pairs" (a pair file: only the
primers of one row make products).

Only Python's standard library is used: the workflow runs with the Python that runs Snakemake.
"""

import os
import re
import shlex

_NAME = re.compile(r"[A-Za-z0-9_+-][A-Za-z0-9_.+-]*\Z")

# The workflow gives these to quillon-cli itself; a second copy in a sheet would either be
# refused by quillon-cli or, worse, search another file than the one the sheet names.
_WORKFLOW_OPTIONS = ("--target", "--primers", "--pairs", "--threads")

_KINDS = ("primers", "pairs")


class SheetError(ValueError):
    """A sheet that cannot be used; the message names the sheet and the line."""


class PrimerSet:
    def __init__(self, path, options, kind="primers"):
        self.path = path
        self.options = options  # a list of arguments for quillon-cli pcr
        self.kind = kind  # the quillon-cli option that names the file: --primers or --pairs


def _rows(sheet_path, required):
    """Yields (line number, {column: cell}) for each row of a sheet, checked for the columns
    it needs."""
    try:
        with open(sheet_path, encoding="utf-8") as sheet:
            lines = sheet.read().splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise SheetError(f"{sheet_path}: cannot be read: {error}") from None
    columns = None
    for number, line in enumerate(lines, start=1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("\t")]
        if columns is None:
            columns = cells
            missing = [name for name in required if name not in columns]
            if missing:
                raise SheetError(
                    f"{sheet_path}, line {number}: the first line must name the columns "
                    f"{', '.join(required)} (tab-separated); missing: {', '.join(missing)}"
                )
            continue
        if len(cells) > len(columns):
            raise SheetError(
                f"{sheet_path}, line {number}: {len(cells)} cells for {len(columns)} columns"
            )
        row = dict(zip(columns, cells + [""] * (len(columns) - len(cells))))
        yield number, row
    if columns is None:
        raise SheetError(f"{sheet_path}: no header line naming the columns {', '.join(required)}")


def _checked_name(sheet_path, number, name, seen):
    if not _NAME.match(name):
        raise SheetError(
            f'{sheet_path}, line {number}: "{name}" cannot name result files '
            f"(letters, digits and . _ + - only, not starting with a dot)"
        )
    if name in seen:
        raise SheetError(f'{sheet_path}, line {number}: "{name}" is already on line {seen[name]}')
    seen[name] = number
    return name


def _checked_path(sheet_path, number, path):
    if not path:
        raise SheetError(f"{sheet_path}, line {number}: no path")
    return os.path.normpath(os.path.join(os.path.dirname(sheet_path), path))


def read_options(text, where):
    """Splits a line of quillon-cli options as a shell would, refusing those the workflow sets."""
    try:
        options = shlex.split(text)
    except ValueError as error:
        raise SheetError(f"{where}: options {text!r} cannot be split: {error}") from None
    for option in options:
        if option.split("=", 1)[0] in _WORKFLOW_OPTIONS:
            raise SheetError(f"{where}: {option.split('=', 1)[0]} is set by the workflow")
    return options


def option_names(options):
    return {option.split("=", 1)[0] for option in options if option.startswith("--")}


def check_no_option_twice(common, sets, sheet_path):
    """quillon-cli takes each option once: an option of every run given again by a set would
    fail each of that set's jobs; say so before any runs."""
    for name, primer_set in sets.items():
        twice = sorted(option_names(common) & option_names(primer_set.options))
        if twice:
            raise SheetError(
                f"{sheet_path}: set {name} gives {', '.join(twice)}, which pcr_options of the "
                f"config already gives every run"
            )


def read_genomes(sheet_path):
    """Returns {genome: target file path}, in the sheet's order."""
    genomes = {}
    seen = {}
    for number, row in _rows(sheet_path, ("genome", "path")):
        name = _checked_name(sheet_path, number, row["genome"], seen)
        genomes[name] = _checked_path(sheet_path, number, row["path"])
    if not genomes:
        raise SheetError(f"{sheet_path}: no genome")
    return genomes


def read_primer_sets(sheet_path):
    """Returns {set: PrimerSet}, in the sheet's order."""
    sets = {}
    seen = {}
    for number, row in _rows(sheet_path, ("set", "path")):
        name = _checked_name(sheet_path, number, row["set"], seen)
        path = _checked_path(sheet_path, number, row["path"])
        options = read_options(row.get("options", ""), f"{sheet_path}, line {number}")
        kind = row.get("kind", "") or "primers"
        if kind not in _KINDS:
            raise SheetError(
                f'{sheet_path}, line {number}: kind "{kind}" is neither "primers" nor "pairs"'
            )
        sets[name] = PrimerSet(path, options, kind)
    if not sets:
        raise SheetError(f"{sheet_path}: no primer set")
    return sets
