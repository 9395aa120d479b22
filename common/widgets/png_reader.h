#pragma once

// PNG files read without asking the installed image format plugins first. The toolkit reads PNG itself, but a
// file opened without a format, or with one and format detection on (as every QPixmap and QIcon made from a file
// name is), is first offered to every image format plugin installed, and each is loaded to be asked: a dozen
// libraries with their own dependencies, loaded during the first frame of any window whose style draws a
// picture (Fusion's group boxes do). Installed, a small reader claims "png" so that no other plugin is asked;
// it hands the file to the toolkit's own PNG reader, so every picture reads exactly as before.
//
// Call once after the QApplication exists, before the first picture is read.
void InstallPngReader();
