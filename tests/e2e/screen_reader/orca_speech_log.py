# Orca loads this file at its start, as orca-customizations.py in its data
# folder: every utterance, as Orca hands it to its voice, goes on a line of
# its own to the file that LEPRAVO_ORCA_SPEECH names, as a JSON string. No
# voice need be there: Orca makes each utterance all the same.
import json
import os

from orca import speech

_heard = open(os.environ["LEPRAVO_ORCA_SPEECH"], "a", encoding="utf-8", buffering=1)


def _recorded(speak, text_of):
    def recording(*arguments, **options):
        _heard.write(json.dumps(text_of(*arguments), ensure_ascii=False) + "\n")
        return speak(*arguments, **options)
    return recording


def _sayAll(sayAll):
    # Say All hands its utterances to the voice one by one, as it reaches them.
    def saying(utterances, progress):
        def recorded():
            for context, voice in utterances:
                _heard.write(json.dumps(context.utterance, ensure_ascii=False) + "\n")
                yield context, voice
        return sayAll(recorded(), progress)
    return saying


speech._speak = _recorded(speech._speak, lambda text, *rest: text)
speech.sayAll = _sayAll(speech.sayAll)
speech.speakCharacter = _recorded(speech.speakCharacter, lambda character, *rest: character)
speech.speakKeyEvent = _recorded(speech.speakKeyEvent, lambda event, *rest: event.getKeyName())
