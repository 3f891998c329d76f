#!/usr/bin/env python3
"""The source texts of the translation files, taken from the code, and the files kept in step.

The code is UTF-8 (its narrow literals become GBK only in the binary), so its Chinese texts are
read here as they are written. A text is a source text when it is
  - a literal of the dialog templates and menu tables in res/*.cpp (a line that says
    "never translated" holds host data and is left out),
  - the literal argument of TR_NOOP(...), Tr(...) or TrGbk(...) in src/ (context QorVexaSceneCenter),
  - the literal argument of T(...), TR_NOOP(...), Text(...) or fail(...) in demo/app/, demo/host/ and
    demo/view/ (context QorVexaDemo).

  translation-sources.py --update TS...   adds new texts (unfinished), marks vanished ones obsolete
  translation-sources.py --check TS...    fails when a text of the code is missing or unfinished, a
                                          translation is still Chinese, or a text has left the code
                                          and the file does not say so yet
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODULE = "QorVexaSceneCenter"
DEMO = "QorVexaDemo"
MARKERS = {MODULE: ("TR_NOOP", "Tr", "TrGbk"), DEMO: ("T", "TR_NOOP", "Text", "fail")}
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "r": "\r"}


def literals(text):
    """(line, literal, the identifier before its opening bracket or None, line text) of each
    string literal outside comments; adjacent literals are one."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            j = text.find("*/", i)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            start_line, start = line, i
            value = ""
            while True:
                j = i + 1
                while text[j] != '"':
                    if text[j] == "\\":
                        value += ESCAPES.get(text[j + 1], text[j + 1])
                        j += 2
                    else:
                        value += text[j]
                        j += 1
                i = j + 1
                k = i
                while k < n and text[k] in " \t\r\n":
                    k += 1
                if k < n and text[k] == '"':
                    line += text.count("\n", i, k)
                    i = k
                    continue
                break
            before = text[:start].rstrip()
            m = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*\($", before)
            line_text = text[text.rfind("\n", 0, start) + 1: text.find("\n", start) if text.find("\n", start) >= 0 else n]
            out.append((start_line, value, m.group(1) if m else None, line_text))
        else:
            i += 1
    return out


def has_cjk(s):
    """Chinese characters and punctuation (ideographs, CJK symbols, full-width forms)."""
    return any(0x2E80 <= ord(ch) <= 0x9FFF or 0xF900 <= ord(ch) <= 0xFAFF or 0xFE30 <= ord(ch) <= 0xFE4F or
               0xFF00 <= ord(ch) <= 0xFFEF for ch in s)


def collect():
    """{context: {source: [file, ...]}} from the code."""
    found = {MODULE: {}, DEMO: {}}

    def add(context, source, path):
        files = found[context].setdefault(source, [])
        rel = os.path.relpath(path, ROOT)
        if rel not in files:
            files.append(rel)

    for path in sorted(glob.glob(os.path.join(ROOT, "res", "*.cpp"))):
        for _, value, _, line_text in literals(open(path, encoding="utf-8").read()):
            if has_cjk(value) and "never translated" not in line_text:
                add(MODULE, value, path)
    for context, patterns in ((MODULE, ("src/*/*.cpp", "src/*/*.h")), (DEMO, ("demo/app/*.cpp", "demo/app/*.h", "demo/host/*.cpp", "demo/view/*.cpp"))):
        for pattern in patterns:
            for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
                for _, value, marker, _ in literals(open(path, encoding="utf-8").read()):
                    if marker in MARKERS[context] and has_cjk(value):
                        add(context, value, path)
    return found


def read_ts(path):
    tree = ET.parse(path)
    entries = {}
    for ctx in tree.getroot().findall("context"):
        name = ctx.findtext("name")
        for msg in ctx.findall("message"):
            tr = msg.find("translation")
            entries[(name, msg.findtext("source"))] = (tr.text or "", tr.get("type"))
    return tree.getroot().get("language"), entries


def write_ts(path, language, found, old):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % language]

    def esc(s):
        return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

    for context in (MODULE, DEMO):
        keys = set(found[context]) | {s for (c, s) in old if c == context}
        lines += ["<context>", "    <name>%s</name>" % context]
        for source in sorted(keys):
            text, kind = old.get((context, source), ("", "unfinished"))
            if source not in found[context]:
                kind = "vanished" if text else None
                if kind is None:
                    continue
            elif kind in ("vanished", "obsolete"):
                kind = None
            lines.append("    <message>")
            for f in found[context].get(source, []):
                lines.append('        <location filename="../%s"/>' % f)
            lines.append("        <source>%s</source>" % esc(source))
            attr = ' type="%s"' % kind if kind else ""
            lines.append("        <translation%s>%s</translation>" % (attr, esc(text)))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    if len(argv) < 3 or argv[1] not in ("--update", "--check"):
        print(__doc__)
        return 2
    found = collect()
    failed = False
    for path in argv[2:]:
        language, old = (os.path.basename(path).rsplit("_", 1)[-1][:-3], {}) if not os.path.exists(path) else read_ts(path)
        if argv[1] == "--update":
            write_ts(path, language, found, old)
            continue
        for context in (MODULE, DEMO):
            for source, files in sorted(found[context].items()):
                text, kind = old.get((context, source), (None, None))
                if text is None:
                    print("%s: %s: not in the file: %r (%s)" % (path, context, source, ", ".join(files)))
                    failed = True
                elif kind == "unfinished" or not text.strip():
                    print("%s: %s: no translation: %r" % (path, context, source))
                    failed = True
                elif has_cjk(text):
                    print("%s: %s: the translation is not %s: %r" % (path, context, language, text))
                    failed = True
        for (context, source), (text, kind) in sorted(old.items()):
            if context in found and source not in found[context] and kind not in ("vanished", "obsolete"):
                print("%s: %s: no longer in the code (run --update): %r" % (path, context, source))
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
