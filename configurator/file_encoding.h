#pragma once

// One encoding for the whole file the editor writes. The shells and the check decode a file by one rule for all its
// texts (UTF-8 when it is valid UTF-8 throughout, Windows-1251 otherwise), and so does the editor: the texts of a
// file read as Windows-1251 are held in UTF-8 while it is edited (HoldTextsAsShown), so each one shows as the file
// means it even when its bytes alone happen to form valid UTF-8. A text typed is held as text_codec::Encode makes
// it (Windows-1251 when every character has a form there and those bytes cannot pass for UTF-8, UTF-8 otherwise).
// Before the model becomes file text it is put into one encoding, keeping the file's where nothing forbids it:
//   - a file read as Windows-1251 stays so when every text has an exact form there, an untouched one getting its
//     bytes back; otherwise every text is written in UTF-8;
//   - a file read as UTF-8 (not plain ASCII) stays UTF-8: each text that is not valid UTF-8 was typed in
//     Windows-1251 and is turned into UTF-8;
//   - a new file, or one read as plain ASCII, becomes UTF-8 when a text holds characters Windows-1251 does not have
//     (typed, so in UTF-8): every other text is turned from Windows-1251 into UTF-8; otherwise nothing changes.
// A file is never written half in one encoding, half in the other. The model's fileForm then says what the file is.

#include "configurator/core/project_model.h"

namespace file_encoding {

void MakeOneEncoding(ProjectModel& model);

// Holds the texts of a file read as Windows-1251 in UTF-8 (model.textsHeldAsUtf8): nothing for any other file or
// when they are held so already. Run after a document is read, and again after MakeOneEncoding turned them back.
void HoldTextsAsShown(ProjectModel& model);

} // namespace file_encoding
