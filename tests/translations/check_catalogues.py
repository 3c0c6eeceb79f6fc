#!/usr/bin/env python3
"""Every catalogue in translations/: one per shipped language, every entry finished (vanished
ones included, so a text that returns comes back translated), the plural forms the language
has, and in every translation and plural form each placeholder of the source (%1, %2, %n) and
the line breaks that open or close it (the texts are joined to others at those ends).

    check_catalogues.py <source root>
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = {  # language: number of plural forms in Qt
    'de': 2, 'fr': 2, 'es': 2, 'it': 2, 'pt_BR': 2,
    'pl': 3, 'ru': 3, 'uk': 3, 'zh_CN': 1, 'ja': 1,
}
PLACEHOLDER = re.compile(r'%(?:n|L?[0-9]+)')


def forms_of(message):
    translation = message.find('translation')
    if message.get('numerus') == 'yes':
        return translation.get('type'), [f.text or '' for f in translation.findall('numerusform')]
    return translation.get('type'), [translation.text or '']


def problems_of(path, language):
    found = []
    root = ET.parse(path).getroot()
    if root.get('language') != language:
        found.append('language attribute is %r' % root.get('language'))
    count = 0
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            count += 1
            source = message.findtext('source') or ''
            where = '%s %r' % (name, source[:50])
            kind, forms = forms_of(message)
            if kind not in (None, 'vanished', 'obsolete'):
                found.append('%s: %s' % (where, kind))
                continue
            if message.get('numerus') == 'yes' and len(forms) != LANGUAGES[language]:
                found.append('%s: %d plural forms, %s has %d' %
                             (where, len(forms), language, LANGUAGES[language]))
            wanted = sorted(PLACEHOLDER.findall(source))
            for form in forms:
                if not form.strip():
                    found.append('%s: empty' % where)
                    continue
                if sorted(PLACEHOLDER.findall(form)) != wanted:
                    found.append('%s: placeholders %s in %r' %
                                 (where, sorted(PLACEHOLDER.findall(form)), form))
                for side, test in (('starts', str.startswith), ('ends', str.endswith)):
                    if test(source, '\n') != test(form, '\n'):
                        found.append('%s: line break where the source %s: %r' % (where, side, form))
    if count == 0:
        found.append('no entries')
    return found


def main():
    root = sys.argv[1]
    folder = os.path.join(root, 'translations')
    shipped = sorted(f[len('quorvane_'):-len('.ts')] for f in os.listdir(folder)
                     if f.startswith('quorvane_') and f.endswith('.ts'))
    failed = False
    if shipped != sorted(LANGUAGES):
        print('catalogues %s, expected %s' % (shipped, sorted(LANGUAGES)))
        failed = True
    for language in sorted(LANGUAGES):
        path = os.path.join(folder, 'quorvane_%s.ts' % language)
        if not os.path.exists(path):
            continue
        found = problems_of(path, language)
        print('%-6s %s' % (language, 'ok' if not found else '%d problems' % len(found)))
        for problem in found:
            print('    ' + problem)
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
