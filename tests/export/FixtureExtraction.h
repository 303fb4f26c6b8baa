#pragma once
// The export fixture's store extracted into a context's export model, as the writers' tests take
// it. The fixture's bars name no material or section; here they all take material 1 (C30) and the
// 300 x 600 section.
#include "ExportFixture.h"
#include "export/common/Export.h"

#include <memory>

namespace exportfixture {

inline void ExtractWithOneGradeAndSection(ExportFixture& fixture, ExportContext& context,
                                          const kvq::exporter::ExportExtent& extent = {}) {
  context.analysisData = &fixture.Store();
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  ExtractExportModel(context, 0, extent);
  for (auto* bars : {&context.model->beams, &context.model->columns, &context.model->braces})
    for (auto& [id, bar] : *bars) {
      bar.materialId = kConcreteC30;
      bar.sectionId = kBeamSection;
    }
}

}  // namespace exportfixture
