@echo off
rem Greets the user and shows the folder the menu started us in.
echo Hello from the demo disc!
echo.
echo Started in: %CD%
pause
