#pragma once
// Owners of land of every shape, none a sample, built in code: each with the documents that carry the land
// and what those must and must not say. The owner matrix reads them merged; the recorder's test prints them.
#include "answers/Answers.h"

#include <QString>

#include <functional>
#include <vector>

namespace arbor7::test {

// A document of an owner; cont: the parcel of a deed page.
struct OwnerDocument {
    int page;
    int cont;
    std::vector<const char*> says;
    std::vector<const char*> never = {};
};

struct MatrixOwner {
    const char* name;
    std::function<void(TAnswer&)> build;
    std::vector<OwnerDocument> docs;
};

std::vector<MatrixOwner> MatrixOwners();

// The owner's answers with the attorney's defaults pasted on each of its documents, as Paste Globals gives
// them, written as an answer file.
bool WriteOwnerFile(const MatrixOwner& owner, const QString& file);

} // namespace arbor7::test
