#!/usr/bin/python3
"""Prints the deb-src entries for the mirrors that serve binary packages here:
    python3 scripts/deb_src_entries.py PACKAGE...

For every `deb` entry of the machine's apt sources (sources.list, sources.list.d/*.list and
*.sources) whose address serves one of PACKAGE (as `apt-cache policy` tells), it prints the same
entry as `deb-src` in the deb822 form of a .sources file: same address, suites, components and
key, so that `apt-get source` fetches from the mirror, behind whatever proxy or snapshot the
machine uses. Prints nothing when no entry serves the packages.
"""

import re
import subprocess
import sys
from pathlib import Path

APT = Path("/etc/apt")
# Fields of a deb entry that a deb-src entry does not take.
BINARY_ONLY = {"types", "architectures"}


def serving_addresses(packages):
    """The addresses in `apt-cache policy`'s version tables of the packages."""
    policy = subprocess.run(["apt-cache", "policy", *packages], capture_output=True, text=True).stdout
    return {match.rstrip("/") for match in re.findall(r"^\s+\d+ (\S+://\S+) \S+ \S+ Packages$", policy, re.MULTILINE)}


def one_line_entries(text):
    """The deb entries of a sources.list file as lists of (field, value) pairs."""
    entries = []
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        match = re.match(r"^deb\s+(?:\[([^\]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)$", line)
        if not match:
            continue
        options, uri, suite, components = match.groups()
        fields = [("URIs", uri), ("Suites", suite)]
        if components:
            fields.append(("Components", components))
        for option in (options or "").split():
            name, _, value = option.partition("=")
            if name == "signed-by":
                fields.append(("Signed-By", value))
            elif name == "trusted":
                fields.append(("Trusted", value))
        entries.append(fields)
    return entries


def deb822_entries(text):
    """The enabled deb entries of a .sources file as lists of (field, value) pairs; a value that
    runs over several lines (a key written in) keeps its lines."""
    entries = []
    for stanza in re.split(r"\n\s*\n", text):
        fields = []
        for line in stanza.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and fields:
                name, value = fields[-1]
                fields[-1] = (name, value + "\n" + line)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields.append((name.strip(), value.strip()))
        values = {name.lower(): value for name, value in fields}
        if "deb" in values.get("types", "").split() and values.get("enabled", "yes").lower() != "no":
            entries.append(fields)
    return entries


def source_entries():
    entries = []
    listing = APT / "sources.list"
    if listing.exists():
        entries += one_line_entries(listing.read_text())
    for path in sorted((APT / "sources.list.d").glob("*.list")):
        entries += one_line_entries(path.read_text())
    for path in sorted((APT / "sources.list.d").glob("*.sources")):
        entries += deb822_entries(path.read_text())
    return entries


def main():
    addresses = serving_addresses(sys.argv[1:])
    stanzas = []
    for fields in source_entries():
        values = {name.lower(): value for name, value in fields}
        uris = [uri for uri in values.get("uris", "").split() if uri.rstrip("/") in addresses]
        if not uris:
            continue
        lines = ["Types: deb-src", "URIs: " + " ".join(uris)]
        lines += [f"{name}: {value}" for name, value in fields if name.lower() not in BINARY_ONLY | {"uris"}]
        stanzas.append("\n".join(lines))
    if stanzas:
        print("\n\n".join(stanzas))


if __name__ == "__main__":
    main()
