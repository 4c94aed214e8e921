"""What `show json` printed, for the checks: the screens by name and their elements."""
import json


def screens(out, name):
    """The screens named `name` that `show json` printed, in the order shown."""
    return [shown for shown in (json.loads(line) for line in out.splitlines() if line.startswith('{"screen":'))
            if shown.get("screen") == name]


def walk(element):
    """The element and everything under it, depth first."""
    yield element
    for child in element.get("elements", []):
        yield from walk(child)
