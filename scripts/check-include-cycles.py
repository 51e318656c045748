#!/usr/bin/python3
"""Fails when source files include each other in a circle.

A module is a header with its source file (views/CQVTListView.h and .cpp are one). Module A
needs module B when a file of A includes B's header. A circle of needs (A needs B, B needs
A, directly or through others) means neither can be read, built or tested without the
other, so the build refuses it.

    check-include-cycles.py SOURCE_DIR
"""
import os
import re
import sys

SKIP = {".git", "build", "debian"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def modules(root):
    """Module name -> the quoted includes of its files; header path -> module name."""
    includes, headers = {}, {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIP and not d.startswith("build")]
        for name in files:
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp", ".c"):
                continue
            path = os.path.relpath(os.path.join(folder, name), root)
            module = os.path.join(os.path.dirname(path), stem)
            with open(os.path.join(root, path), errors="replace") as f:
                includes.setdefault(module, set()).update(INCLUDE.findall(f.read()))
            if ext == ".h":
                headers[path] = module
    return includes, headers


def needs(includes, headers):
    by_name = {}
    for path, module in headers.items():
        by_name.setdefault(os.path.basename(path), []).append(module)
    graph = {}
    for module, names in includes.items():
        here = os.path.dirname(module)
        targets = set()
        for name in names:
            for candidate in (os.path.normpath(os.path.join(here, name)), name):
                if candidate in headers:
                    targets.add(headers[candidate])
                    break
            else:
                # Include roots hold a layer's folders, so a bare name means the one header
                # of that name (when it is unique).
                found = by_name.get(os.path.basename(name), [])
                if len(found) == 1:
                    targets.add(found[0])
        targets.discard(module)
        graph[module] = targets
    return graph


def circles(graph):
    """The strongly connected groups of more than one module (iterative Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    includes, headers = modules(root)
    graph = needs(includes, headers)
    found = circles(graph)
    for group in found:
        print("modules that include each other in a circle: " + ", ".join(group))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
