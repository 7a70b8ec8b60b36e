"""The map editor's command that plays the open map in the game (F5 in the editor): it saves
the map, then scripts/play-map.sh starts the game in a window in the map's scene."""

COMMANDS = [
    {
        "arguments": "../../scripts/play-map.sh %mapfile",
        "enabled": True,
        "executable": "bash",
        "name": "Play the map in the game",
        "saveBeforeExecute": True,
        "shortcut": "F5",
        "showOutput": True,
        "workingDirectory": "%mappath",
    }
]
