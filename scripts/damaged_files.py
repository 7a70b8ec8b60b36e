#!/usr/bin/python3
"""Finds truncated or damaged sounds and images: python3 scripts/damaged_files.py [FOLDER...]

Reads every WAV, Ogg and PNG file under the folders (default: data/ and docs/) and checks what
each format lets a reader check: a WAV file's RIFF size against the file's size and its chunks
against the RIFF size, an Ogg stream's page checksums, a PNG file's chunk checksums and its
closing chunk. The game's loaders accept many such files without a word and play noise or draw
garbage, so this catches a damaged file that has no script to compare it with. Prints each
damaged file with what is wrong and how to get it back; exits 1 when there is one.
"""

import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "scripts"))
import generated_files  # noqa: E402

DEFAULT_FOLDERS = ("data", "docs")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def wav_damage(data):
    """What is wrong with a WAV file, or None."""
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return "not a RIFF WAVE file"
    riff_size = struct.unpack_from("<I", data, 4)[0]
    if riff_size + 8 != len(data):
        return f"its RIFF header says {riff_size + 8} bytes, the file has {len(data)}"
    chunks = {}
    at = 12
    while at < len(data):
        if at + 8 > len(data):
            return f"a chunk header is cut off at byte {at}"
        name, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        end = at + 8 + size
        if end > len(data):
            return f"chunk '{name.decode('latin-1')}' at byte {at} runs {end - len(data)} bytes past the end"
        chunks.setdefault(name, (at + 8, size))
        at = end + (size & 1)
    if b"fmt " not in chunks or b"data" not in chunks:
        return "it lacks its 'fmt ' or 'data' chunk"
    start, size = chunks[b"fmt "]
    if size < 16:
        return "its 'fmt ' chunk is too short"
    block_align = struct.unpack_from("<H", data, start + 12)[0]
    if block_align and chunks[b"data"][1] % block_align:
        return f"its sound data ({chunks[b'data'][1]} bytes) is not a whole number of {block_align}-byte frames"
    return None


def png_damage(data):
    """What is wrong with a PNG file, or None."""
    if data[:8] != PNG_SIGNATURE:
        return "not a PNG file (or its signature was changed, as a text tool changes line endings)"
    at = 8
    first = True
    while at < len(data):
        if at + 12 > len(data):
            return f"a chunk is cut off at byte {at}"
        size, kind = struct.unpack_from(">I4s", data, at)
        end = at + 12 + size
        if end > len(data):
            return f"chunk '{kind.decode('latin-1')}' at byte {at} runs {end - len(data)} bytes past the end"
        if first and kind != b"IHDR":
            return "it does not start with its header chunk"
        stored = struct.unpack_from(">I", data, at + 8 + size)[0]
        if zlib.crc32(data[at + 4:at + 8 + size]) != stored:
            return f"chunk '{kind.decode('latin-1')}' at byte {at} fails its checksum"
        if kind == b"IEND":
            return None if end == len(data) else f"{len(data) - end} bytes follow its closing chunk"
        first = False
        at = end
    return "it is cut off before its closing chunk"


def ogg_crc(page):
    """The CRC of an Ogg page (polynomial 0x04c11db7, not reflected), its checksum field as zero."""
    crc = 0
    for byte in page:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7 if crc & 0x80000000 else crc << 1) & 0xFFFFFFFF
    return crc


def ogg_damage(data):
    """What is wrong with an Ogg file, or None."""
    at = 0
    last_page_flags = 0
    while at < len(data):
        if data[at:at + 4] != b"OggS" or at + 27 > len(data):
            return f"no page starts at byte {at}"
        segments = data[at + 26]
        body = sum(data[at + 27:at + 27 + segments])
        end = at + 27 + segments + body
        if end > len(data):
            return f"the page at byte {at} runs {end - len(data)} bytes past the end"
        page = bytearray(data[at:end])
        stored = struct.unpack_from("<I", page, 22)[0]
        page[22:26] = b"\0\0\0\0"
        if ogg_crc(page) != stored:
            return f"the page at byte {at} fails its checksum"
        last_page_flags = data[at + 5]
        at = end
    if not data:
        return "the file is empty"
    return None if last_page_flags & 0x04 else "it is cut off before the last page of its stream"


CHECKS = {".wav": wav_damage, ".png": png_damage, ".ogg": ogg_damage}


def how_to_mend(relative, made_by):
    for script, files in made_by.items():
        if relative in files:
            return f"remake it with {generated_files.remake_command(script)}"
    return f"take it from the last commit where it was whole (git log -- {relative}), or make it again as it was made"


def main():
    folders = [Path(folder).resolve() for folder in sys.argv[1:]] or [ROOT / folder for folder in DEFAULT_FOLDERS]
    made_by = generated_files.read_list(ROOT)
    checked, damaged = 0, 0
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            check = CHECKS.get(path.suffix.lower())
            if not check or not path.is_file():
                continue
            checked += 1
            damage = check(path.read_bytes())
            if damage:
                damaged += 1
                relative = path.relative_to(ROOT) if ROOT in path.parents else path
                print(f"{relative}: damaged: {damage}; {how_to_mend(relative, made_by)}")
    print(f"damaged files: {damaged} of {checked} sounds and images")
    return 1 if damaged else 0


if __name__ == "__main__":
    sys.exit(main())
