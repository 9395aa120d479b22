#!/bin/sh
# Greets the user and shows the folder the menu started us in.
message="Hello from the demo disc!

Started in: $(pwd)"
if command -v zenity >/dev/null 2>&1; then
    zenity --info --title="Hello" --text="$message"
elif command -v kdialog >/dev/null 2>&1; then
    kdialog --title "Hello" --msgbox "$message"
elif command -v xmessage >/dev/null 2>&1; then
    xmessage -center "$message"
elif command -v notify-send >/dev/null 2>&1; then
    notify-send "Hello" "$message"
else
    echo "$message"
fi
