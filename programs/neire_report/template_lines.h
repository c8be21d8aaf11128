// The page lines of a template, as a "$R" block counts them: a text template's line count or a
// table template's row count, from the template's second line.
#pragma once

// From the catalogue or the embedment report's own templates; a name in neither is a fault of
// this program and ends the run.
int template_lines(const char* name);
