#!/usr/bin/env python3
"""Writes the seeds of publish_runtime_elf_fuzz: tiny ELF files of both classes and both byte orders.

Each is only what the dynamic loader reads before it runs a program: the ELF header, a loaded segment over the whole
file, a dynamic section (libraries needed, a run path, the string table, the version needs) and the version needs
themselves, with one version string the reader must pass over ("GLIBC_243."). Run it from anywhere:

    fuzz/make_elf_seeds.py
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "publish_runtime_elf")

DT_NULL, DT_NEEDED, DT_STRTAB, DT_STRSZ, DT_RPATH, DT_RUNPATH = 0, 1, 5, 10, 15, 29
DT_VERNEED, DT_VERNEEDNUM = 0x6FFFFFFE, 0x6FFFFFFF
PT_LOAD, PT_DYNAMIC = 1, 2


def elf(is64, big, run_path_tag, needs):
    order = ">" if big else "<"
    word = "Q" if is64 else "I"
    header_size = 64 if is64 else 52
    ph_size = 56 if is64 else 32
    dyn_entry = 16 if is64 else 8

    # The string table: "" first, then every name the file uses.
    strings = bytearray(b"\0")
    index = {}

    def add(text):
        if text not in index:
            index[text] = len(strings)
            strings.extend(text.encode() + b"\0")
        return index[text]

    for library, versions in needs:
        add(library)
        for version in versions:
            add(version)
    run_path = add("$ORIGIN/lumirra-lib")

    # Version needs: Elf_Verneed (16 bytes) then its Elf_Vernaux entries (16 bytes each), one library after another.
    verneed = bytearray()
    for n, (library, versions) in enumerate(needs):
        last = n == len(needs) - 1
        verneed += struct.pack(order + "HHIII", 1, len(versions), index[library], 16,
                               0 if last else 16 + 16 * len(versions))
        for k, version in enumerate(versions):
            following = 0 if k == len(versions) - 1 else 16
            verneed += struct.pack(order + "IHHII", 0, 0, 2 + k, index[version], following)

    dyn_count = len(needs) + 6
    dynamic_offset = header_size + 2 * ph_size
    strings_offset = dynamic_offset + dyn_count * dyn_entry
    verneed_offset = strings_offset + len(strings)
    verneed_offset += (-verneed_offset) % 4
    size = verneed_offset + len(verneed)

    entries = [(DT_NEEDED, index[library]) for library, _ in needs]
    entries += [(run_path_tag, run_path), (DT_STRTAB, strings_offset), (DT_STRSZ, len(strings)),
                (DT_VERNEED, verneed_offset), (DT_VERNEEDNUM, len(needs)), (DT_NULL, 0)]
    dynamic = b"".join(struct.pack(order + word + word, tag, value) for tag, value in entries)

    ident = b"\x7fELF" + bytes([2 if is64 else 1, 2 if big else 1, 1]) + bytes(9)
    machine = 62 if is64 else 3  # x86-64, i386: any will do, the reader does not look
    if is64:
        head = struct.pack(order + "HHIQQQIHHHHHH", 3, machine, 1, 0, header_size, 0, 0, header_size, ph_size, 2,
                           64, 0, 0)
        load = struct.pack(order + "IIQQQQQQ", PT_LOAD, 5, 0, 0, 0, size, size, 0x1000)
        dyn = struct.pack(order + "IIQQQQQQ", PT_DYNAMIC, 6, dynamic_offset, dynamic_offset, dynamic_offset,
                          len(dynamic), len(dynamic), 8)
    else:
        head = struct.pack(order + "HHIIIIIHHHHHH", 3, machine, 1, 0, header_size, 0, 0, header_size, ph_size, 2,
                           40, 0, 0)
        load = struct.pack(order + "IIIIIIII", PT_LOAD, 0, 0, 0, size, size, 5, 0x1000)
        dyn = struct.pack(order + "IIIIIIII", PT_DYNAMIC, dynamic_offset, dynamic_offset, dynamic_offset,
                          len(dynamic), len(dynamic), 6, 4)
    out = bytearray(ident + head + load + dyn + dynamic + strings)
    out += bytes(verneed_offset - len(out))
    out += verneed
    assert len(out) == size
    return bytes(out)


NEEDS = [("libc.so.6", ["GLIBC_2.2.5", "GLIBC_2.34", "GLIBC_243."]), ("libstdc++.so.6", ["GLIBCXX_3.4.30"])]

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for is64 in (False, True):
        for big in (False, True):
            for tag, tag_name in ((DT_RPATH, "rpath"), (DT_RUNPATH, "runpath")):
                name = "elf%d_%s_%s" % (64 if is64 else 32, "msb" if big else "lsb", tag_name)
                with open(os.path.join(HERE, name), "wb") as file:
                    file.write(elf(is64, big, tag, NEEDS))
