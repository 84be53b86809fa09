#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>: small valid files of
each kind, as the program writes them, and a recorded exchange of each link procedure."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def record(text):
    raw = text.encode("cp1252")
    return struct.pack("<HH", 8, len(raw)) + raw


def setup_file(image, model_pos, class_pos, project_pos, model, voltage, project):
    out = bytearray(image)
    for pos, text in ((model_pos, model), (class_pos, voltage), (project_pos, project)):
        out.extend(b"\0" * (pos - 1 - len(out)))
        out.extend(record(text))
    return bytes(out)


image260 = bytes((i * 7) % 256 for i in range(260))
for name, model, voltage in (("linnet", ">kTORVA< ZN linnet 0.4", "230V"),
                             ("marabou", ">kTORVA< ZN marabou 2.2", "400V"),
                             ("fulmar", ">kTORVA< ZN fulmar 2.2", "400V")):
    put("fuzz_ro100_setup_file", name + ".ISF", setup_file(image260, 270, 300, 310, model, voltage, "Pumpe1"))

image771 = bytes((i * 13) % 256 for i in range(771))
put("fuzz_da300_setup_file", "titan.ISF", setup_file(image771, 800, 830, 840, ">kTORVA< ZN titan 22", "400V", "Line 4"))
put("fuzz_da300_setup_file", "plain.ISF", setup_file(image771, 800, 830, 840, "DA300 11", "400V", ""))

# File, Open takes files of both families.
for family in ("fuzz_ro100_setup_file", "fuzz_da300_setup_file"):
    folder = os.path.join(here, "corpus", family)
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            put("fuzz_open_setup_file", name, f.read())


def numbers(values, per_line):
    text = ""
    for i, v in enumerate(values):
        text += str(v) + ("\r\n" if (i + 1) % per_line == 0 else ",")
    return text


for variant, drive_type in ((0, "1"), (1, "1"), (2, "4")):
    text = '"Station 4",' + drive_type + '\r\n"KYV Plus 2.1",17\r\n"START OF EEPROM DATA"\r\n'
    text += numbers([(i * 5) % 256 for i in range(255)], 16) + "\r\n99,98,97\r\n"
    put("fuzz_kyvplus_import", "variant%d.QEL" % variant, bytes([variant]) + text.encode())

for model, family in ((0, "R300I"), (1, "DA300"), (2, "R300I")):
    text = '"Their title",' + family + '\r\n"Simulator 2.0",3, "Data set"\r\nData\r\n'
    text += numbers([(i * 3) % 256 for i in range(771)], 20) + "\r\n7,7,7\r\n"
    put("fuzz_vpx_import", "model%d.VPX" % model, bytes([model]) + text.encode())

put("fuzz_settings_file", "german.ini", b"Port3\r\nUSA\r\nGerman\r\nDisabled\r\nON\r\n"
    b"Future Expansion\r\nFuture Expansion\r\nFuture Expansion\r\nFuture Expansion\r\n")
put("fuzz_settings_file", "short.ini", b"Port1\r\nEurope\r\nEnglish\r\n")


# The link: one piece (a length byte and the bytes; 255 runs on into the next piece) after each
# frame the host sends.
def piece(data):
    out = b""
    while len(data) >= 255:
        out += bytes([255]) + bytes(data[:255])
        data = data[255:]
    return out + bytes([len(data)]) + bytes(data)


def exchange(reply):
    return piece([0x06]) + piece([0x06, 0, 0, 0, 0]) + piece(reply)


def panel(text):
    return [0x02] + list(text.ljust(16).encode()) + [ord("0"), 0x3C]


def detection(first, second):
    out = b""
    for i in range(17):
        out += exchange(panel(first if i == 7 else second) if i in (7, 16) else [0x02, 0x00])
    return out


def ram(value):
    return exchange([0x00, value, 0x00])


def block():
    body = [(i * 11) % 256 for i in range(128)]
    check = 0
    for b in body:
        check ^= b
    return exchange([0x02] + body + [check])


def eeprom():
    out = b""
    for size in (254, 254, 229, 31):
        out += exchange([0x02] + [(i * 3) % 256 for i in range(size)] + [0x00])
    return out


identification = ram(0) + ram(5) + ram(1) + ram(1)
put("fuzz_link_replies", "ro100", detection("F001", "ADJ-O  0") + identification + block() + block() + eeprom())
put("fuzz_link_replies", "z100", detection("/Hz  50.00", "F002") + ram(1) + ram(3) + ram(0) + ram(2) + block())
put("fuzz_link_replies", "silent", b"")
