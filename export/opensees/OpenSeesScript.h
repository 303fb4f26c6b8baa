#pragma once
// The OpenSees script of an OpenSees model, block by block, and the batch file that runs the
// interpreter on it. Each block writer only reads the model; a block with nothing to declare is not
// written. Lengths are the export model's millimetres, forces N, moments N·mm.
#include "export/common/ExportText.h"
#include "export/opensees/OpenSeesModel.h"

#include <string>

namespace kvq::exporter {

// wipe, the 3D model with six degrees of freedom a node, the Data folder and the log file.
void WriteOpenSeesHeader(const OpenSeesModel& model, ExportTextFile& script);
// One `node` a node, in number order.
void WriteOpenSeesNodes(const OpenSeesModel& model, ExportTextFile& script);
// One `rigidDiaphragm 3` line a master, in ascending master number, with its slaves on the same line.
void WriteOpenSeesDiaphragms(const OpenSeesModel& model, ExportTextFile& script);
// One `mass` line a mass node: a translational mass of 1e-5 or less, and every rotational mass,
// is written as 1e-9.
void WriteOpenSeesMasses(const OpenSeesModel& model, ExportTextFile& script);
// The dead loads as pattern 1 and the live loads as pattern 2, one `load` line a node; a component
// below 1e-5 in size is written as zero.
void WriteOpenSeesPatterns(const OpenSeesModel& model, ExportTextFile& script);
// One `fix` line a node (OpenSeesFixities).
void WriteOpenSeesFixities(const OpenSeesModel& model, ExportTextFile& script);
// One linear geometric transformation an element, numbered as the element, along its vecxz.
void WriteOpenSeesTransformations(const OpenSeesModel& model, ExportTextFile& script);
// One elastic beam-column element an element.
void WriteOpenSeesElements(const OpenSeesModel& model, ExportTextFile& script);
// Twelve modes; the periods of the first two go to period.txt in the interpreter's folder.
void WriteOpenSeesEigen(const OpenSeesModel& model, ExportTextFile& script);
// The reactions of the supported nodes into Data/RBase.txt.
void WriteOpenSeesRecorder(const OpenSeesModel& model, ExportTextFile& script);

// The launcher's path: the script's path with its extension (the part after the last dot of the
// file name) made ".bat"; folders keep their names.
std::wstring OpenSeesLauncherPath(const std::wstring& scriptPath);
// Writes the batch file that runs OpenSees on the script from the script's folder, the script's
// name quoted as cmd.exe reads it; false when it could not be written or the name cannot be carried
// in a batch file (reported, an earlier launcher kept).
bool WriteOpenSeesLauncher(const std::wstring& scriptPath);

}  // namespace kvq::exporter
