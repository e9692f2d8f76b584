#!/usr/bin/env python3
"""The boundary between the program and the page, defined once; the build writes both sides
from it.

- OPERATIONS: what the program asks of the page, each a function the page's modules export
  (page/operations.js gathers them). The C++ calls them as functions of namespace
  platform::web::page (Boundary.h); no other C++ names a function of the page.
- EVENTS: what the page reports, each with named fields, to an object of the program that
  implements DialogEvents or ButtonEvents; the page reports through page/boundary.js.
- ENUMS: the codes both sides share.
- RECORDS: a dialog's whole description, made from its template and handed over in one call
  (makeDialog) as JSON with these fields.

Only numbers cross: each operation is an imported function of the WebAssembly whose arguments
are numbers, texts and arrays in the program's memory, and elements the page's numbers for them.
page/boundary.js turns them into the page's values for the operations, and their answers back.

    boundary.py HEADER SOURCE SCRIPT
"""

import pathlib
import sys

# Types of fields and arguments: int, bool, double, str, handle (a program object the page only
# hands back), element (a page's element), destroyedDialog (a dialog's element the operation
# takes out of the page: the numbers of its elements are forgotten, but those of the dialogs
# within it, destroyed on their own), ints (an array of integers), an enum, or a record and
# record[] within records. Answers may be elements (an array of them) or
# ints (an array of numbers or truths) too.
ENUMS = {
    "Key": ["enter", "escape", "other"],
    "MessageIcon": ["warning"],
    "IconName": ["app", "close", "calculate"],
    "ControlKind": ["pushButton", "comboBox", "edit", "static", "staticIcon", "tabControl"],
    # A paint's commands, each a code and its numbers: fill (red, green, blue, keyed, count,
    # count × [left, top, width, height]), icon (IconName, left, top, width, height), clear
    # outside (count, count × [left, top, width, height]); in device pixels.
    "PaintCommand": ["fill", "icon", "clearOutside"],
}

RECORDS = {
    "ControlDescription": [
        ("token", "handle"), ("kind", "ControlKind"), ("id", "int"), ("name", "str"),
        ("text", "str"), ("icon", "IconName"),
        ("left", "int"), ("top", "int"), ("width", "int"), ("height", "int"),
        ("tabStop", "bool"), ("disabled", "bool"), ("hidden", "bool"), ("readOnly", "bool"),
        ("border", "bool"), ("clip", "bool"),
        # A static text the program rewrites as the user works, announced as it changes.
        ("live", "bool"),
        # The index of the control whose text names this one, or -1.
        ("namedBy", "int"),
    ],
    "DialogDescription": [
        ("events", "handle"), ("token", "handle"), ("topLevel", "bool"),
        ("width", "int"), ("height", "int"), ("fontSize", "int"), ("fontWeight", "int"),
        ("controls", "ControlDescription[]"),
    ],
}

# (name, arguments, answer); an answer "async int" is awaited, the program asleep meanwhile.
OPERATIONS = [
    # Makes a dialog's elements in `parent` (a tab control's element: the dialog is its next
    # page), or with none as a top-level window; answers [window, element, frame, element,
    # frame, ...] in template order.
    ("makeDialog", [("parent", "element"), ("description", "DialogDescription")], "elements"),
    ("destroyDialog", [("window", "destroyedDialog")], None),
    # A page the window does not show at first is made when the page is idle after the
    # window's first frame (DialogEvents.make), unless the program needs it sooner.
    ("makeLater", [("events", "handle")], None),
    ("forgetMakeLater", [("events", "handle")], None),
    ("showCentred", [("window", "element")], None),
    # The viewport's width in CSS pixels and whether a finger points, which decide the layout.
    ("viewportWidth", [], "int"),
    ("touchScreen", [], "bool"),
    # The compact layout's looks on the window and everything in it, or the desktop's.
    ("setCompact", [("window", "element"), ("compact", "bool")], None),
    ("resizeWindow", [("window", "element"), ("width", "int"), ("height", "int")], None),
    ("modalEnd", [("events", "handle")], "async int"),
    ("endModal", [("events", "handle"), ("result", "int")], None),
    ("placeDialog", [("window", "element"), ("left", "int"), ("top", "int"), ("width", "int"),
                     ("height", "int")], None),
    ("place", [("frame", "element"), ("left", "int"), ("top", "int"), ("width", "int"),
               ("height", "int")], None),
    ("setShown", [("frame", "element"), ("shown", "bool")], None),
    # [width, height]
    ("clientSize", [("frame", "element")], "ints"),
    ("setFont", [("element", "element"), ("pixelSize", "int"), ("weight", "int")], None),
    ("text", [("element", "element")], "str"),
    ("setText", [("element", "element"), ("text", "str")], None),
    ("setButtonIcon", [("button", "element"), ("icon", "IconName"), ("width", "int"),
                       ("height", "int")], None),
    ("setWindowIcon", [("icon", "IconName")], None),
    ("focusControl", [("element", "element"), ("asTabStop", "bool")], None),
    ("selectAll", [("element", "element")], None),
    ("blackOnWhite", [("window", "element")], None),
    ("capturePointer", [("window", "element")], None),
    ("releasePointer", [("window", "element")], None),
    ("moveWindow", [("window", "element"), ("left", "int"), ("top", "int")], None),
    ("insertItem", [("field", "element"), ("index", "int"), ("text", "str")], None),
    ("itemCount", [("field", "element")], "int"),
    ("itemText", [("field", "element"), ("index", "int")], "str"),
    ("setSelection", [("field", "element"), ("index", "int")], None),
    ("selection", [("field", "element")], "int"),
    ("setTextWithoutSelection", [("field", "element"), ("text", "str")], None),
    ("insertTab", [("strip", "element"), ("index", "int"), ("text", "str")], None),
    ("currentTab", [("strip", "element")], "int"),
    ("selectTab", [("strip", "element"), ("index", "int")], None),
    # Each tab's [left, top, width, height, words on the first of two lines or 0 for one line]
    # in the tab control, left to right.
    ("placeTabs", [("strip", "element"), ("tabs", "ints")], None),
    # Painting: the surface's device pixels per unit, then one call with the whole paint.
    ("paintSoon", [("window", "element")], None),
    ("surfaceRatio", [("element", "element")], "double"),
    # `commands`: PaintCommand codes, each followed by its numbers.
    ("paint", [("element", "element"), ("width", "int"), ("height", "int"),
               ("ratio", "double"), ("commands", "ints")], None),
    ("setShape", [("window", "element"), ("rects", "ints"), ("ratio", "double")], None),
    ("ownerDraw", [("button", "element"), ("events", "handle")], None),
    ("releaseOwnerDraw", [("button", "element")], None),
    ("paintButtonSoon", [("button", "element")], None),
    # [pressed, focused]
    ("buttonState", [("button", "element")], "ints"),
    ("attachTooltip", [("button", "element"), ("text", "str")], None),
    ("raiseMessage", [("text", "str"), ("caption", "str"), ("icon", "MessageIcon")], None),
    ("copyText", [("text", "str")], None),
    # The address's fragment without "#", as the address holds it.
    ("addressFragment", [], "str"),
    ("replaceAddressFragment", [("fragment", "str")], None),
    ("programEnded", [], None),
]

# (receiver, name, fields, answer)
EVENTS = [
    ("DialogEvents", "keyDown", [("key", "Key")], "bool"),
    ("DialogEvents", "pointerDown",
     [("x", "int"), ("y", "int"), ("screenX", "int"), ("screenY", "int")], None),
    ("DialogEvents", "pointerMove",
     [("x", "int"), ("y", "int"), ("screenX", "int"), ("screenY", "int"),
      ("buttonHeld", "bool")], None),
    ("DialogEvents", "pointerUp",
     [("x", "int"), ("y", "int"), ("screenX", "int"), ("screenY", "int")], None),
    ("DialogEvents", "command", [("id", "int")], None),
    ("DialogEvents", "textChanged", [("id", "int")], None),
    ("DialogEvents", "tabChanging", [("id", "int")], None),
    ("DialogEvents", "tabChanged", [("id", "int")], None),
    ("DialogEvents", "repaint", [], None),
    ("DialogEvents", "closeRequest", [], None),
    ("DialogEvents", "make", [], None),
    ("DialogEvents", "viewportResized", [("width", "int"), ("height", "int")], None),
    ("ButtonEvents", "paint", [], None),
    ("ButtonEvents", "pointerEnter", [("buttonHeld", "bool")], None),
    ("ButtonEvents", "pointerLeave", [], None),
    ("ButtonEvents", "focusLost", [], None),
]


def pascal(name):
    return name[0].upper() + name[1:]


def is_element(kind):
    return kind in ("element", "destroyedDialog")


def cpp_argument(kind):
    if is_element(kind):
        return "Element"
    return {"int": "int", "bool": "bool", "double": "double", "str": "std::string_view",
            "handle": "std::uintptr_t", "ints": "std::span<const int>"}.get(kind) or (
        kind if kind in ENUMS else f"const {kind}&")


def cpp_answer(kind):
    return {None: "void", "int": "int", "bool": "bool", "double": "double", "str": "std::string",
            "elements": "std::vector<Element>", "ints": "std::vector<int>"}[kind]


def cpp_field(kind):
    if kind.endswith("[]"):
        return f"std::vector<{kind[:-2]}>"
    return {"str": "std::string", "handle": "std::uintptr_t"}.get(kind, kind)


def raw_parameters(argument, kind):
    """The numbers an argument crosses as: (C type, name) pairs."""
    if kind in ("str", "ints") or kind in RECORDS:
        pointer = "const int*" if kind == "ints" else "const char*"
        return [(pointer, argument), ("int", f"{argument}Length")]
    if kind == "double":
        return [("double", argument)]
    if kind == "handle":
        return [("std::uintptr_t", argument)]
    return [("int", argument)]


def raw_arguments(argument, kind):
    """The C++ expressions that hand an argument over as its numbers."""
    if kind in RECORDS:
        return [f"{argument}Json.data()", f"static_cast<int>({argument}Json.size())"]
    if kind in ("str", "ints"):
        return [f"{argument}.data()", f"static_cast<int>({argument}.size())"]
    if is_element(kind):
        return [f"{argument}.number"]
    if kind in ENUMS:
        return [f"static_cast<int>({argument})"]
    if kind == "bool":
        return [f"{argument} ? 1 : 0"]
    return [argument]


def raw_answer(kind):
    return {None: "void", "int": "int", "bool": "int", "double": "double", "str": "char*",
            "elements": "int*", "ints": "int*"}[kind]


def header():
    out = ["// Written by platform/web/boundary.py from its tables; edit those instead.",
           "#pragma once", "", "#include <cstdint>", "#include <span>", "#include <string>",
           "#include <string_view>", "#include <vector>", "", "namespace platform::web {", "",
           "// A page's element as the program holds it: the page's number for it, 0 for none.",
           "struct Element {", "    int number = 0;",
           "    explicit operator bool() const { return number != 0; }", "};", ""]
    for name, values in ENUMS.items():
        out.append(f"enum class {name} {{ {', '.join(pascal(v) for v in values)} }};")
    out.append("")
    for name, fields in RECORDS.items():
        out.append(f"struct {name} {{")
        out += [f"    {cpp_field(kind)} {field}{{}};" for field, kind in fields]
        out += ["};", f"std::string toJson(const {name}& record);", ""]
    receivers = dict.fromkeys(receiver for receiver, *_ in EVENTS)
    for receiver in receivers:
        out.append(f"class {receiver} {{")
        out.append("public:")
        for owner, name, fields, answer in EVENTS:
            if owner == receiver:
                arguments = ", ".join(f"{cpp_argument(kind)} {field}" for field, kind in fields)
                out.append(f"    virtual {cpp_answer(answer)} {name}({arguments}) = 0;")
        out += ["", "protected:", f"    ~{receiver}() = default;", "};", ""]
    out.append("namespace page {")
    out.append("")
    for name, arguments, answer in OPERATIONS:
        parameters = ", ".join(f"{cpp_argument(kind)} {argument}" for argument, kind in arguments)
        answer_type = "int" if answer == "async int" else cpp_answer(answer)
        out.append(f"{answer_type} {name}({parameters});")
    out += ["", "} // namespace page", "", "} // namespace platform::web", ""]
    return "\n".join(out)


def json_writer(name, fields):
    out = [f"std::string toJson(const {name}& record) {{", "    std::string out = \"{\";"]
    for index, (field, kind) in enumerate(fields):
        separator = "," if index else ""
        out.append(f"    out += \"{separator}\\\"{field}\\\":\";")
        if kind.endswith("[]"):
            out += ["    out += '[';",
                    f"    for (std::size_t i = 0; i < record.{field}.size(); ++i)",
                    f"        out += (i ? \",\" : \"\") + toJson(record.{field}[i]);",
                    "    out += ']';"]
        elif kind == "str":
            out.append(f"    appendJsonString(out, record.{field});")
        elif kind == "bool":
            out.append(f"    out += record.{field} ? \"true\" : \"false\";")
        elif kind in ENUMS:
            out.append(f"    out += std::to_string(static_cast<int>(record.{field}));")
        else:
            out.append(f"    out += std::to_string(record.{field});")
    out += ["    return out + '}';", "}", ""]
    return out


def imported_function(name, arguments, answer):
    """The WebAssembly's import for an operation: its numbers handed to the page's side."""
    raw = [pair for argument, kind in arguments for pair in raw_parameters(argument, kind)]
    parameters = ", ".join(f"{type_} {parameter}" for type_, parameter in raw)
    names = ", ".join(parameter for _, parameter in raw)
    if answer == "async int":
        return [f"EM_ASYNC_JS(int, velkcalc_page_{name}, ({parameters}), {{",
                f"    return await Module['page']['{name}']({names});", "});", ""]
    keyword = "" if answer is None else "return "
    return [f"EM_JS({raw_answer(answer)}, velkcalc_page_{name}, ({parameters}), {{",
            f"    {keyword}Module['page']['{name}']({names});", "});", ""]


def operation(name, arguments, answer):
    parameters = ", ".join(f"{cpp_argument(kind)} {argument}" for argument, kind in arguments)
    answer_type = "int" if answer == "async int" else cpp_answer(answer)
    out = [f"{answer_type} {name}({parameters}) {{"]
    out += [f"    const std::string {argument}Json = toJson({argument});"
            for argument, kind in arguments if kind in RECORDS]
    raw = [expression for argument, kind in arguments
           for expression in raw_arguments(argument, kind)]
    call = f"velkcalc_page_{name}({', '.join(raw)})"
    if answer is None:
        out.append(f"    {call};")
    elif answer == "str":
        out.append(f"    return takeText({call});")
    elif answer == "ints":
        out.append(f"    return takeInts({call});")
    elif answer == "bool":
        out.append(f"    return {call} != 0;")
    elif answer == "elements":
        out += [f"    const std::vector<int> numbers = takeInts({call});",
                "    std::vector<Element> elements;",
                "    for (const int number : numbers)",
                "        elements.push_back(Element{number});",
                "    return elements;"]
    else:
        out.append(f"    return {call};")
    return out + ["}", ""]


def source():
    out = ["// Written by platform/web/boundary.py from its tables; edit those instead.",
           '#include "Boundary.h"', "", "#include <cstdio>", "#include <cstdlib>",
           "#include <cstring>", "#include <emscripten.h>", "",
           "namespace platform::web {", "", "namespace {", "",
           "void appendJsonString(std::string& out, std::string_view text) {",
           "    out += '\"';",
           "    for (const char c : text) {",
           "        if (c == '\"' || c == '\\\\') {",
           "            out += '\\\\';",
           "            out += c;",
           "        } else if (static_cast<unsigned char>(c) < 0x20) {",
           "            char escaped[8];",
           "            std::snprintf(escaped, sizeof escaped, \"\\\\u%04x\", c);",
           "            out += escaped;",
           "        } else {",
           "            out += c;",
           "        }",
           "    }",
           "    out += '\"';", "}", "",
           "// The page answers a text or an array in memory it allocated: its length, then its",
           "// bytes or numbers. The program takes a copy and frees it.",
           "std::string takeText(char* answer) {",
           "    int length = 0;",
           "    std::memcpy(&length, answer, sizeof length);",
           "    std::string text(answer + sizeof length, static_cast<std::size_t>(length));",
           "    std::free(answer);",
           "    return text;", "}", "",
           "std::vector<int> takeInts(int* answer) {",
           "    std::vector<int> numbers(answer + 1, answer + 1 + answer[0]);",
           "    std::free(answer);",
           "    return numbers;", "}", ""]
    for name, arguments, answer in OPERATIONS:
        out += imported_function(name, arguments, answer)
    out += ["} // namespace", ""]
    for name, fields in RECORDS.items():
        out += json_writer(name, fields)
    out += ["namespace page {", ""]
    for name, arguments, answer in OPERATIONS:
        out += operation(name, arguments, answer)
    out += ["} // namespace page", "", "} // namespace platform::web", ""]
    for receiver, name, fields, answer in EVENTS:
        parameters = "".join(f", {'int' if kind in ENUMS or kind == 'bool' else cpp_field(kind)} {field}"
                             for field, kind in fields)
        arguments = ", ".join(
            f"static_cast<platform::web::{kind}>({field})" if kind in ENUMS
            else (f"{field} != 0" if kind == "bool" else field) for field, kind in fields)
        returns = "int" if answer else "void"
        call = f"to->{name}({arguments})"
        body = f"return {call} ? 1 : 0;" if answer == "bool" else f"{call};"
        out += [f"extern \"C\" EMSCRIPTEN_KEEPALIVE {returns} velkcalc_{receiver}_{name}("
                f"platform::web::{receiver}* to{parameters}) {{", f"    {body}", "}", ""]
    return "\n".join(out)


def script_argument(argument, kind):
    """The page's value of an argument from the numbers it crossed as."""
    if is_element(kind):
        return f"elementAt({argument})"
    if kind == "str":
        return f"textAt({argument}, {argument}Length)"
    if kind in RECORDS:
        return f"textAt({argument}, {argument}Length)"
    if kind == "ints":
        return f"intsAt({argument}, {argument}Length)"
    if kind == "bool":
        return f"{argument} !== 0"
    if kind == "handle":
        return f"{argument} >>> 0"
    return argument


def script_operation(name, arguments, answer):
    raw = [parameter for argument, kind in arguments
           for _, parameter in raw_parameters(argument, kind)]
    call = f"operations.{name}({', '.join(script_argument(a, k) for a, k in arguments)})"
    answered = {"str": f"answerText({call})", "ints": f"answerInts({call})",
                "bool": f"({call} ? 1 : 0)",
                "elements": f"answerInts({call}.map(numberOf))"}.get(answer, call)
    removed = [argument for argument, kind in arguments if kind == "destroyedDialog"]
    if not removed:
        return [f"        {name}: ({', '.join(raw)}) => {answered},"]
    return ([f"        {name}: ({', '.join(raw)}) => {{",
             f"            const answer = {answered};"]
            + [f"            forgetElementsOf(elementAt({argument}));" for argument in removed]
            + ["            return answer;", "        },"])


def script():
    out = ["// Written by platform/web/boundary.py from its tables; edit those instead.", ""]
    for name, values in ENUMS.items():
        members = ", ".join(f"{value}: {index}" for index, value in enumerate(values))
        out.append(f"export const {name} = Object.freeze({{{members}}});")
    out.append("")
    out.append("export const operationNames = Object.freeze([")
    out += [f"    '{name}'," for name, _, _ in OPERATIONS]
    out += ["]);", ""]
    out += ["// The program the events go to and the operations answer: its exports and memory.",
            "let program = null;", "",
            "// The page's elements the program holds, by number; 0 is none.",
            "const elements = [ undefined ];",
            "const numbers = new WeakMap();", "",
            "function numberOf(element) {",
            "    if (!element)",
            "        return 0;",
            "    let number = numbers.get(element);",
            "    if (number === undefined) {",
            "        number = elements.length;",
            "        elements.push(element);",
            "        numbers.set(element, number);",
            "    }",
            "    return number;", "}", "",
            "// The element the program holds as `number`.",
            "export function elementAt(number) {",
            "    return elements[number];", "}", "",
            "// A dialog is destroyed: the program holds none of its elements now.",
            "function forgetElementsOf(dialog) {",
            "    elements.forEach((element, number) => {",
            "        if (element && element.closest('.vc-dialog') === dialog) {",
            "            elements[number] = undefined;",
            "            numbers.delete(element);",
            "        }",
            "    });", "}", "",
            "const decoder = new TextDecoder();",
            "const encoder = new TextEncoder();",
            "const textAt = (pointer, length) =>",
            "    decoder.decode(program.HEAPU8.subarray(pointer, pointer + length));",
            "const intsAt = (pointer, count) =>",
            "    program.HEAP32.subarray(pointer >> 2, (pointer >> 2) + count);", "",
            "// An answer the program frees: its length, then its bytes or numbers.",
            "function answerText(text) {",
            "    const bytes = encoder.encode(text);",
            "    const answer = program._malloc(4 + bytes.length);",
            "    program.HEAP32[answer >> 2] = bytes.length;",
            "    program.HEAPU8.set(bytes, answer + 4);",
            "    return answer;", "}", "",
            "function answerInts(values) {",
            "    const answer = program._malloc(4 * (1 + values.length));",
            "    program.HEAP32[answer >> 2] = values.length;",
            "    program.HEAP32.set(values.map(Number), (answer >> 2) + 1);",
            "    return answer;", "}", "",
            "// Joins the program to the page: it asks `operations` through its page property, in",
            "// the numbers that cross, and hears the page's events.",
            "export function connect(instance, operations) {",
            "    program = instance;",
            "    program.page = {"]
    for name, arguments, answer in OPERATIONS:
        out += script_operation(name, arguments, answer)
    out += ["    };", "}", ""]
    receivers = dict.fromkeys(receiver for receiver, *_ in EVENTS)
    for receiver in receivers:
        out.append(f"export const to{receiver} = Object.freeze({{")
        for owner, name, fields, answer in EVENTS:
            if owner != receiver:
                continue
            names = [field for field, _ in fields]
            wired = "".join(f", {field} ? 1 : 0" if kind == "bool" else f", {field}"
                            for field, kind in fields)
            pattern = f", {{{', '.join(names)}}}" if names else ""
            result = " !== 0" if answer == "bool" else ""
            out.append(f"    {name}: (to{pattern}) => "
                       f"program['_velkcalc_{receiver}_{name}'](to{wired}){result},")
        out += ["});", ""]
    return "\n".join(out)


def main():
    header_path, source_path, script_path = map(pathlib.Path, sys.argv[1:4])
    for path, text in ((header_path, header()), (source_path, source()), (script_path, script())):
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    main()
