"""The JSON writer: the layout every generated file shares."""

import json
import os

# scripts/scenes/gameplay/ is three folders below the repository's root
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def dump(v, indent=0, key_prefix=""):
    pad = "  " * indent
    one = json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
    if not isinstance(v, (dict, list)) or len(pad) + len(key_prefix) + len(one) <= 100 and not (
            isinstance(v, dict) and ("children" in v or "components" in v)):
        if isinstance(v, dict) and "__comment" in v:
            pass
        else:
            return one
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(not isinstance(x, (dict, list)) for x in v):
            # scalars flow over several lines
            rows, cur = [], ""
            for x in v:
                t = json.dumps(x, ensure_ascii=False)
                if cur and len(pad) + 2 + len(cur) + 2 + len(t) > 100:
                    rows.append(cur + ",")
                    cur = t
                else:
                    cur = (cur + ", " + t) if cur else t
            rows.append(cur)
            return "[\n" + "\n".join(pad + "  " + r for r in rows) + "\n" + pad + "]"
        items = [pad + "  " + dump(x, indent + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    lines = []
    comment = v.get("__comment")
    entries = [(k, x) for k, x in v.items() if k != "__comment"]
    out = "{\n"
    if comment:
        for cl in wrap(comment, 96 - len(pad)):
            out += pad + "  // " + cl + "\n"
    for k, x in entries:
        kp = json.dumps(k) + ": "
        lines.append(pad + "  " + kp + dump(x, indent + 1, kp))
    return out + ",\n".join(lines) + "\n" + pad + "}"


def wrap(text, width):
    words, lines, cur = text.split(), [], ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w).strip()
    if cur:
        lines.append(cur)
    return lines
