#!/usr/bin/env python3
"""Joins an ES module and every module it imports, at any depth, into one ES module file.

The page's scripts stay modules, each importing what it uses by name; joined, they cost the
page one request instead of one each, where the browser opens only six connections to a host.
Each module keeps a function scope of its own and hands on exactly what it exports. Only the
forms the page's scripts use are understood: `import {a, b as c} from './x.js';`,
`import * as x from './x.js';`, `import x from './x.js';` of a module that ends with
`export default name;` (as Emscripten writes the program's script), `export` before a
function, class, const or let declaration, and dynamic `import('./x.js')` of a module that is
not joined. Anything else is an error.

    bundle.py ENTRY OUTPUT [--apart NAME]... FOLDER=PATH...

ENTRY is the entry module's name in the site's top folder, without '.js'. A module named by
--apart stays a file of its own, which the page loads itself: ENTRY's imports of it are kept
as they are, so both share the one instance; no other module may import it.

Imports name modules as the site lays them out, './page/x.js' from the site's top folder; each
FOLDER=PATH says where a site folder's modules are found ("" for the top, which holds ENTRY),
the first PATH given for a folder that has the file.
"""

import pathlib
import re
import sys

IMPORT_NAMES = re.compile(r"^import \{([^}]*)\}\s+from\s+'\./([\w/]+)\.js';$", re.M)
IMPORT_ALL = re.compile(r"^import \* as (\w+) from '\./([\w/]+)\.js';$", re.M)
IMPORT_DEFAULT = re.compile(r"^import (\w+) from '\./([\w/]+)\.js';$", re.M)
EXPORT_DEFAULT = re.compile(r"^export default (\w+);\s*\Z", re.M)
EXPORT = re.compile(r"^export (?:async )?(?:function\*?|class|const|let) (\w+)", re.M)
ANY_IMPORT_OR_EXPORT = re.compile(r"^(?:import|export)\b", re.M)


class Bundle:
    def __init__(self, folders, apart):
        self.folders = folders  # site folder: [paths]
        self.apart = apart  # modules left as files of their own
        self.order = []  # modules by their place in the site, each after those it imports
        self.sources = {}

    def locate(self, name):
        folder, _, stem = name.rpartition("/")
        for path in self.folders.get(folder, []):
            if (path / f"{stem}.js").exists():
                return path / f"{stem}.js"
        raise SystemExit(f"bundle.py: no module {name}.js in {self.folders.get(folder)}")

    def add(self, name, visiting=()):
        if name in visiting:
            raise SystemExit(f"bundle.py: {name} imports itself through {' → '.join(visiting)}")
        if name in self.sources:
            return
        path = self.locate(name)
        text = path.read_text()
        folder = name.rpartition("/")[0]
        imports = {}
        for _, imported in (IMPORT_NAMES.findall(text) + IMPORT_ALL.findall(text) +
                            IMPORT_DEFAULT.findall(text)):
            imports[imported] = f"{folder}/{imported}".lstrip("/")
            if imports[imported] in self.apart:
                if visiting:
                    raise SystemExit(f"bundle.py: {name} imports {imported}, which stays apart")
                continue
            self.add(imports[imported], visiting + (name,))
        self.sources[name] = (path, text, imports)
        self.order.append(name)

    @staticmethod
    def variable(name):
        return "module_" + re.sub(r"\W", "_", name)

    def body(self, name):
        path, text, imports = self.sources[name]
        exports = EXPORT.findall(text)
        kept = []

        def keep_apart(match):
            if imports[match.group(2)] not in self.apart:
                return match.group(0)
            kept.append(match.group(0))
            return ""

        for form in (IMPORT_NAMES, IMPORT_ALL, IMPORT_DEFAULT):
            text = form.sub(keep_apart, text)

        def named(match):
            pairs = [part.strip() for part in match.group(1).split(",") if part.strip()]
            fields = ", ".join(p.replace(" as ", ": ") for p in pairs)
            return f"const {{{fields}}} = {self.variable(imports[match.group(2)])};"

        text = IMPORT_NAMES.sub(named, text)
        text = IMPORT_ALL.sub(
            lambda m: f"const {m.group(1)} = {self.variable(imports[m.group(2)])};", text)
        text = IMPORT_DEFAULT.sub(
            lambda m: f"const {m.group(1)} = {self.variable(imports[m.group(2)])}.default;", text)
        default = EXPORT_DEFAULT.search(text)
        if default:
            exports.append(f"default: {default.group(1)}")
            text = text[:default.start()]
        text = re.sub(r"^export (?=(?:async )?(?:function|class|const|let) )", "", text, flags=re.M)
        left = ANY_IMPORT_OR_EXPORT.search(text)
        if left:
            line = text[left.start():].splitlines()[0]
            raise SystemExit(f"bundle.py: {path}: a form it does not join: {line}")
        return "".join(f"{line}\n" for line in kept) + text, exports

    def write(self, entry):
        parts = ["// Joined by resources/web/bundle.py from the page's modules; edit those instead."]
        for name in self.order:
            text, exports = self.body(name)
            if name == entry:
                parts.append(text.rstrip() + "\n")
                continue
            handed = ", ".join(exports)
            parts.append(f"// {name}.js\nconst {self.variable(name)} = (() => {{\n"
                         f"{text.rstrip()}\nreturn Object.freeze({{{handed}}});\n}})();\n")
        return "\n".join(parts)


def main():
    entry, output = sys.argv[1], pathlib.Path(sys.argv[2])
    folders, apart = {}, set()
    arguments = iter(sys.argv[3:])
    for argument in arguments:
        if argument == "--apart":
            apart.add(next(arguments))
            continue
        folder, path = argument.split("=", 1)
        folders.setdefault(folder, []).append(pathlib.Path(path))
    bundle = Bundle(folders, apart)
    bundle.add(entry)
    text = bundle.write(entry)
    if not output.exists() or output.read_text() != text:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_text(text)


if __name__ == "__main__":
    main()
