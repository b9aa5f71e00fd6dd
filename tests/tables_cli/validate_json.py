#!/usr/bin/env python3
"""Validates JSON answers of icosahedral-tables against the schemas in a folder.

usage: validate_json.py SCHEMA_FOLDER MANIFEST

Each line of MANIFEST is "SCHEMA<TAB>ANSWER_FILE[<TAB>plant]". Every answer must be valid
against its schema; one marked "plant" must also be invalid once an unknown key is planted in
any one of its objects (the first item standing for each array), so that a key added to the
output without the schema fails. The schemas themselves are checked against draft 2020-12.
Prints one line per fault and, last, "keys: ..." with every key the schemas name. Exit status
0 when nothing is wrong, 1 when something is, 3 when jsonschema is missing."""

import copy
import json
import pathlib
import sys

try:
    import jsonschema
except ImportError:
    print("jsonschema is not installed")
    sys.exit(3)


def validators(folder):
    # Each schema known by its file's URI, so that the references between them resolve as
    # they do beside each other on disk.
    schemas = {}
    for path in sorted(folder.glob("*.schema.json")):
        schema = json.loads(path.read_text(encoding="utf-8"))
        jsonschema.Draft202012Validator.check_schema(schema)
        schemas[path.name] = dict(schema, **{"$id": path.resolve().as_uri()})
    by_uri = {schema["$id"]: schema for schema in schemas.values()}
    cls = jsonschema.Draft202012Validator
    try:
        from referencing import Registry, Resource
        registry = Registry().with_resources(
            (uri, Resource.from_contents(schema)) for uri, schema in by_uri.items())
        made = {name: cls(schema, registry=registry) for name, schema in schemas.items()}
    except ImportError:  # jsonschema before 4.18 resolves through a store
        made = {name: cls(schema, resolver=jsonschema.RefResolver.from_schema(schema, store=by_uri))
                for name, schema in schemas.items()}
    return schemas, made


def objects(value, path=()):
    """Every object of a document by its path, the first item standing for each array."""
    if isinstance(value, dict):
        yield path
        for key, item in value.items():
            yield from objects(item, path + (key,))
    elif isinstance(value, list) and value:
        yield from objects(value[0], path + (0,))


def planted(document, path):
    copied = copy.deepcopy(document)
    target = copied
    for step in path:
        target = target[step]
    target["planted_key"] = 1
    return copied


def names(schema):
    found = set()
    if isinstance(schema, dict):
        for key, value in schema.items():
            if key == "properties":
                found.update(value)
            found |= names(value)
    elif isinstance(schema, list):
        for item in schema:
            found |= names(item)
    return found


def main():
    folder, manifest = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    schemas, made = validators(folder)
    faults = 0
    for line in manifest.read_text(encoding="utf-8").splitlines():
        schema, answer, *plant = line.split("\t")
        document = json.loads(pathlib.Path(answer).read_text(encoding="utf-8"))
        validator = made[schema]
        for error in validator.iter_errors(document):
            print(f"{answer}: {'/'.join(map(str, error.absolute_path))}: {error.message[:300]}")
            faults += 1
            break
        for path in objects(document) if plant else ():
            if validator.is_valid(planted(document, path)):
                print(f"{answer}: a key planted at /{'/'.join(map(str, path))} passes {schema}")
                faults += 1
    print("keys: " + " ".join(sorted(set().union(*(names(s) for s in schemas.values())))))
    return 1 if faults else 0


sys.exit(main())
