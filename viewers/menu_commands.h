#pragma once
// The main-menu commands the viewers serve.

// Load (code 4): pick a *.DIZ file and load it.
void LoadCommand();
// The front text section viewer on section 1 to 8 (codes 30 to 37).
void ViewFrontSection(int section);
// Files in Package (code 38).
void FilesCommand();
