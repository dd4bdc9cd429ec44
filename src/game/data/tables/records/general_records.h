#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

namespace pellam {

// One text in every language. An empty cell falls back to English.
struct LanguageDefine {
  int id = 0;
  std::string cnzh;
  std::string en;
  std::string ar;
  std::string pl;
  std::string de;
  std::string cntw;
  std::string ru;
  std::string kr;
  std::string jp;
  std::string fr;
  std::string fil;
  std::string fi;
  std::string nl;
  std::string ro;
  std::string my;
  std::string no;
  std::string br;
  std::string pt;
  std::string se;
  std::string sk;
  std::string th;
  std::string tr;
  std::string es;
  std::string hu;
  std::string it;
  std::string idn;
  std::string vi;
};
void Describe(engine::Type<LanguageDefine>& type);

// A country that the player can show in the ranking.
struct CountryDataDefine {
  int id = 0;
  std::string CountryCode;
  std::string CountyName;  // Unused.
};
void Describe(engine::Type<CountryDataDefine>& type);

// The shooting constants. Row 1 is read once, at start-up.
struct GameConfigDefine {
  int id = 0;
  std::vector<float> CrosshairPosition;
  std::vector<float> CrosshairRotation;
  std::vector<float> CrosshairScale;
  std::vector<float> CameraHorizontalFreeRange;
  std::vector<float> CameraVerticalFreeRange;
  float EyeCamReadyFOV = 0;
  float EyeCamReadyPosZ = 0;
  std::vector<float> HumanRotRatio;
  float BulletFlyRatio = 0;
  float ShootingPreparationSpeed = 0;
  float ShootingFocusDelay = 0;
  float ShootingFocusDuration = 0;
  int ShotgunShrapnels = 0;
  float ShotgunRange = 0;
  float ShotgunSensitivity = 0;
  float CsGunSensitivity = 0;
};
void Describe(engine::Type<GameConfigDefine>& type);

// The performance score of a known device or graphics chip. The first match counts.
struct MobileInfoDefine {
  int ID = 0;
  int mobilePlatform = 0;  // Unused.
  std::string mobileName;
  std::string model;    // Unused.
  std::string cpuName;  // Unused.
  std::string gpuName;
  int score = 0;
};
void Describe(engine::Type<MobileInfoDefine>& type);

}  // namespace pellam
