#pragma once
// The host parameter library's dialogs of the analysis parameters, answered by the engineer (a
// script's "dialog" entry) as any modal dialog: the setting "text:N=VALUE" types VALUE into the
// field of parameter N. On OK every field typed into is taken (a float parameter as a number, any
// other single parameter as a whole number), and when a value changes a parameter the parameters
// are saved into the project's parameter file (kvqPvelSave), so that a later run sees them; a field that holds no number of its kind, or that names a table parameter, refuses OK with a
// message and the dialog stays open. Cancel changes nothing.

// Template ids of the two dialogs.
inline constexpr unsigned int kAnalysisParameterDialog = 30001;
inline constexpr unsigned int kEurocodeParameterDialog = 30002;

// The analysis-parameter dialog opened on its page (0 the first); the dialog's end code (1 OK,
// 2 Cancel).
int kvqShowParaDlg(int page);
// The analysis-parameter dialog of the European codes; its end code.
int kvqShowParaDlgEur();
