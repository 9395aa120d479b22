#pragma once

// One encoding for the whole file the editor writes. The shells and the check decode a file by one rule for all its
// texts (UTF-8 when it is valid UTF-8 throughout, Windows-1251 otherwise), but the editor holds each text as bytes:
// those read from the file in the file's encoding, those typed as text_codec::Encode makes them (Windows-1251 when
// every character has a form there, UTF-8 otherwise). Before the model becomes file text it is put into one
// encoding, keeping the file's where nothing forbids it:
//   - a file read as UTF-8 (not plain ASCII) stays UTF-8: each text that is not valid UTF-8 was typed in
//     Windows-1251 and is turned into UTF-8;
//   - a new file, or one read as plain ASCII, becomes UTF-8 when a text holds characters Windows-1251 does not have
//     (typed, so in UTF-8): every other text is turned from Windows-1251 into UTF-8;
//   - otherwise nothing changes: a file read as Windows-1251 keeps its bytes (a text typed there in UTF-8 cannot be
//     told from one of the file's), as does an ASCII or Windows-1251 one.
// The model's fileForm then says what the file is.

#include "configurator/core/project_model.h"

namespace file_encoding {

void MakeOneEncoding(ProjectModel& model);

} // namespace file_encoding
