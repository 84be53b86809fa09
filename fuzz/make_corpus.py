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


# A reply one byte short of what its read awaits (the length of its piece lowered with it): a
# reader that took it would have accepted a short reply.
def exchange_short(reply, awaited):
    return exchange(reply[:awaited - 1])


def ram(value, short=False):
    reply = [0x00, value, 0x00]
    return exchange_short(reply, 3) if short else exchange(reply)


def block(short=False):
    body = [(i * 11) % 256 for i in range(128)]
    check = 0
    for b in body:
        check ^= b
    reply = [0x02] + body + [check]
    return exchange_short(reply, 130) if short else exchange(reply)


# The four EEPROM blocks (252, 252, 229 and 31 bytes), each reply as long as its read awaits
# (the last block's check byte comes with it; its read awaits the reply without it).
def eeprom(short=()):
    out = b""
    for n, size in enumerate((252, 252, 229, 31)):
        reply = [0x02] + [(i * 3) % 256 for i in range(size)] + [0x00]
        out += exchange_short(reply, size + (1 if size == 31 else 2)) if n in short else exchange(reply)
    return out


def identification(short=()):
    return b"".join(ram(value, n in short) for n, value in enumerate((0, 5, 1, 1)))


ro100_detection = detection("F001", "ADJ-O  0")
# The series probe comes last: an R300I.
put("fuzz_link_replies", "ro100", ro100_detection + identification() + block() + block() + eeprom() + ram(1))
put("fuzz_link_replies", "z100", detection("/Hz  50.00", "F002") + ram(1) + ram(3) + ram(0) + ram(2) + block())
put("fuzz_link_replies", "silent", b"")
# Replies one byte short, each reader and each block alone, and all of a reader's together; what
# follows is as a reader that took the short reply would go on.
for n in range(4):
    put("fuzz_link_replies", "short_identification_read%d" % (n + 1),
        ro100_detection + identification([n]) + block() + block() + eeprom() + ram(1))
put("fuzz_link_replies", "short_identification_reads",
    ro100_detection + identification(range(4)) + block() + block() + eeprom() + ram(1))
for n, blocks in enumerate(((True, False), (False, True), (True, True))):
    put("fuzz_link_replies", "short_parameter_block%s" % ("s" if all(blocks) else str(n + 1)),
        ro100_detection + identification() + block(blocks[0]) + block(blocks[1]) + eeprom() + ram(1))
for n in range(4):
    put("fuzz_link_replies", "short_eeprom_block%d" % (n + 1),
        ro100_detection + identification() + block() + block() + eeprom([n]) + ram(1))
put("fuzz_link_replies", "short_eeprom_blocks",
    ro100_detection + identification() + block() + block() + eeprom(range(4)) + ram(1))
put("fuzz_link_replies", "short_series_probe", ro100_detection + identification() + block() + block() + eeprom() +
    ram(1, True))


# The online monitor: the first byte picks the model word (0 RO100, 1 Z100, 2 DA300, 3 R300I;
# 0x80 German), then the reads of the switch-on and of a few polls (a read's reply: the lead
# byte, the value high byte first, the check byte).
def read(value, n):
    return exchange([0x00] + list(value.to_bytes(n, "big")) + [0x00])


written = exchange([0x00, 0x00])
for model, name in ((0, "ro100"), (1, "z100"), (0x82, "da300_german"), (3, "r300i")):
    ro100_family = model in (0, 1)
    out = read(5000 if model == 0 else 50, 2)
    if not ro100_family:
        out += identification()
    for tick in range(3):
        if ro100_family:
            out += written + read(2500 + tick, 2) + read(450, 2) + read(tick % 3, 1) + read(2, 1) + read(2900, 2)
        else:
            out += read(25000 + tick, 4) + read(120, 2) + read(tick % 3, 1) + read(5600, 2)
    put("fuzz_monitor_reads", name, bytes([model]) + out)
put("fuzz_monitor_reads", "failing_poll", bytes([0]) + read(5000, 2) + written + read(2500, 2))


# Parameter blocks of an RO100-family drive whose size word (high byte first, in block 2 at
# bytes 78 and 79, or 76 and 77 for a fulmar) fits a 0.7 set-up; extra bytes run past the block.
def size_block(at, extra=0):
    body = [(i * 11) % 256 for i in range(128)]
    body[at - 1] = 0
    body[at] = 250
    check = 0
    for b in body:
        check ^= b
    return exchange([0x02] + body + [check] + [0x5A] * extra)


def drive_blocks(at, extra=0):
    return block() + size_block(at, extra)


refused = piece([0x06]) + piece([0x06, 0x06, 0, 0, 0]) + piece([0x00, 0x00])
# The download: 0 marabou 0.7, 1 fulmar 0.7, 2 linnet, 3 titan. The drive's image is read twice
# before anything is written.
put("fuzz_download_refusal", "marabou_ok", bytes([0]) + drive_blocks(78) * 2 + written + written)
put("fuzz_download_refusal", "fulmar_refused", bytes([1]) + drive_blocks(76) * 2 + refused + written)
put("fuzz_download_refusal", "marabou_wrong_size", bytes([0]) + drive_blocks(76) * 2)
put("fuzz_download_refusal", "linnet_silent_write", bytes([2]) + drive_blocks(78) * 2)
put("fuzz_download_refusal", "titan", bytes([3]) + eeprom() * 2 + written * 4)

# The upload: 0 marabou 0.7, 1 fulmar 0.7, 2 linnet, 3 titan. The drive holds the images that a
# Download of a new document of each writes (fuzz/drive_images.txt: a marabou's and a fulmar's
# two blocks, a titan's four EEPROM blocks, in hexadecimal), in replies as long as the layout and
# longer.
images = {}
with open(os.path.join(here, "drive_images.txt")) as f:
    for line in f:
        name, data = line.split()
        images[name] = list(bytes.fromhex(data))


def block_reply(body, extra=0):
    check = 0
    for b in body:
        check ^= b
    return exchange([0x02] + body + [check] + [0x33] * extra)


def image_blocks(name, extra=0):
    return block_reply(images[name + "_block1"], extra) + block_reply(images[name + "_block2"], extra)


def titan_image(extra=0):
    out = b""
    for n in (3, 4, 5, 6):
        data = images["titan_eeprom%d" % n]
        if n == 6:
            data = data + [0x00]  # 2FB is read, never written
        out += exchange([0x02] + data + [0x00] + [0x33] * extra)
    return out


put("fuzz_upload_image", "marabou", bytes([0]) + image_blocks("marabou"))
put("fuzz_upload_image", "marabou_long", bytes([0]) + image_blocks("marabou", 60))
put("fuzz_upload_image", "fulmar", bytes([1]) + image_blocks("fulmar"))
put("fuzz_upload_image", "fulmar_long", bytes([1]) + image_blocks("fulmar", 60))
put("fuzz_upload_image", "titan", bytes([3]) + titan_image())
put("fuzz_upload_image", "titan_long", bytes([3]) + titan_image(40))

# The autotune wizard's display polls: bit 1 a titan set-up (else fulmar), bit 2 the dynamic
# method, bit 4 German. A fulmar: detection, blocks read and written, the key presses, the polls
# of the display, the reset key, the blocks again and the upload.
press = exchange([0x00, 0x00])
ro100_tuning = detection("F001", "ADJ-O  0") + image_blocks("fulmar") + written + written + press * 13
ro100_tuning += exchange(panel("Tuning 1")) + exchange(panel("Tuning 2")) + exchange(panel("Tuning END"))
ro100_tuning += press + image_blocks("fulmar") + written + written + image_blocks("fulmar")
put("fuzz_operator_display", "fulmar_end", bytes([0]) + ro100_tuning)
put("fuzz_operator_display", "fulmar_error", bytes([6]) + ro100_tuning.replace(b"Tuning END", b"ERR 05    "))


def operator_text(text):
    return exchange(list((" " + text).ljust(38).encode()))


written_eeprom = written * 4
da300_tuning = titan_image() + written_eeprom + written
da300_tuning += operator_text("TUNING    1") + operator_text("TUNING    OK")
da300_tuning += titan_image() + written_eeprom
# The drive falls silent once the tuning is written back: the closing Upload's series probe fails.
put("fuzz_operator_display", "titan_ok_then_silent", bytes([1]) + da300_tuning)
da300_tuning += titan_image()
put("fuzz_operator_display", "titan_ok", bytes([1]) + da300_tuning)
put("fuzz_operator_display", "titan_error", bytes([5]) + da300_tuning.replace(b"TUNING    OK", b"ERR  E 07   "))


# The per-user settings store: the ports and the main window's placement.
put("fuzz_user_settings", "ports_placement.conf",
    b"[Ports]\nCOM1=/dev/ttyUSB0\nCOM2=/dev/pts/3\n\n"
    b"[Settings]\nMainLeft=-120\nMainTop=300\nMainWidth=9000\nMainHeight=7200\n")
put("fuzz_user_settings", "odd.conf",
    b"[Settings]\nMainLeft=2147483647\nMainTop=1e9\nMainWidth=-400\nMainHeight=@Variant(\\0\\0\\0\\x2\\0\\0\\x1\\0)\n"
    b"[HKEY_LOCAL_MACHINE]\nSOFTWARE\\Microsoft\\Shared%20Tools\\MSINFO\\PATH=/bin/true\n")
put("fuzz_user_settings", "empty.conf", b"")

# Compare Files: the length of the first file (two bytes, low first; bit 15 German), the first
# file, the second file.
def pair(first, second, german=False):
    return struct.pack("<H", len(first) | (0x8000 if german else 0)) + first + second


with open(os.path.join(here, "corpus", "fuzz_ro100_setup_file", "marabou.ISF"), "rb") as f:
    marabou = f.read()
with open(os.path.join(here, "corpus", "fuzz_ro100_setup_file", "linnet.ISF"), "rb") as f:
    linnet = f.read()
with open(os.path.join(here, "corpus", "fuzz_da300_setup_file", "titan.ISF"), "rb") as f:
    titan = f.read()
changed = bytearray(marabou)
changed[40] ^= 0x11
put("fuzz_compare_files", "marabou_pair", pair(marabou, bytes(changed)))


# Set-up files that hold the images a Download of a new document writes, which load whole.
def with_checks(*blocks):
    out = []
    for block in blocks:
        out += [0x02] + block + [0x00]
    return bytes(out)


new_marabou = setup_file(with_checks(images["marabou_block1"], images["marabou_block2"]), 270, 300, 310,
                         ">kTORVA< ZN marabou 0.7", "400V", "")
new_fulmar = setup_file(with_checks(images["fulmar_block1"], images["fulmar_block2"]), 270, 300, 310,
                        ">kTORVA< ZN fulmar 0.7", "400V", "Pumpe 2")
# Eprom6 has no check byte in the file: its last element is 2FB, read but never written.
titan_image = with_checks(*[images["titan_eeprom%d" % n] for n in (3, 4, 5)])
titan_image += bytes([0x02] + images["titan_eeprom6"] + [0x00])
new_titan = setup_file(titan_image, 800, 830, 840, ">kTORVA< ZN titan 22", "400V", "Line 4")
put("fuzz_compare_files", "new_marabou_pair", pair(new_marabou, new_marabou))
put("fuzz_compare_files", "new_fulmar_marabou", pair(new_fulmar, new_marabou))
put("fuzz_compare_files", "new_titan_pair_german", pair(new_titan, new_titan, True))
put("fuzz_compare_files", "short_second", pair(new_marabou, new_marabou[:200]))
put("fuzz_compare_files", "two_series_german", pair(linnet, marabou, True))
put("fuzz_compare_files", "titan_pair", pair(titan, titan))
