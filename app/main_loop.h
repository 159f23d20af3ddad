#pragma once

// Runs the main menu and serves what is picked until the user quits.
void RunMainLoop();
