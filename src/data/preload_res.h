#pragma once

#include <string>
#include <vector>

#include "data/res_struct.h"

/// The preload lists. Every call gives fresh records in the state `ToLoad`.
namespace corvane::Constant::PreLoadRes {

/// Where downloaded assets lie: the read-write folder followed by "/Game".
std::string rootPath();

/// The editor's props and forms.
std::vector<ResStruct> CommonRes();
/// A gender's skeleton and default clothes, with the plain body.
std::vector<ResStruct> CommonFemaleCharacterRes();
std::vector<ResStruct> CommonMaleCharacterRes();
/// The same with the body that face tracking can drive.
std::vector<ResStruct> CommonFemaleCharacterBSRes();
std::vector<ResStruct> CommonMaleCharacterBSRes();

/// The packaged tops, bottoms and shoes that lie under `rootPath()` already.
std::vector<ResStruct> GetCharacterDecRes();
/// The backgrounds that lie under `rootPath()` already.
std::vector<ResStruct> GetTextureRes();

}  // namespace corvane::Constant::PreLoadRes
