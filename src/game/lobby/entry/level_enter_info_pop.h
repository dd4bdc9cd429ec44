#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/entry/level_ui_data.h"

// A badge with the name and the value of one weapon attribute.
class RecommendedAttribute : public Component {
 public:
  static void Describe(Type<RecommendedAttribute>& type);

  void UpdateShow(const std::string& name, const std::string& value);
  void SetColor(Color color);
  const Asset<Sprite>& GetSprite() const { return m_attributeIcon->sprite(); }
  const std::string& GetName() const { return m_attributeName->text(); }
  const std::string& GetValue() const { return m_attributeValue->text(); }
  Color GetColor() const { return m_attributeName->color(); }

 private:
  Ref<Image> m_attributeIcon;
  Ref<Text> m_attributeName;
  Ref<Text> m_attributeValue;
};

// A panel with a centred row of attribute badges.
class AttributeRowPanel : public Component {
 public:
  static void Describe(Type<AttributeRowPanel>& type);

  std::vector<Ref<RecommendedAttribute>> GetRecommendedAttributeArray() const;

 protected:
  // Shows as many badges as there are entries, if it has that many, and answers them.
  std::vector<Ref<RecommendedAttribute>> LayOutBadges(size_t entries);

 private:
  Ref<SceneObject> m_attributeRoot;
  int m_spaceDisance = 144;
};

// Warns that the weapon is weaker than the level recommends: upgrade, enter anyway, or go back.
class LeveLEnterInfo_Pop : public AttributeRowPanel {
 public:
  struct AttributeData {
    std::string currentValue;
    std::string content;
  };

  static void Describe(Type<LeveLEnterInfo_Pop>& type);

  void SetAttributeData(const std::vector<AttributeData>& data, int levelID, LevelWorker worker);

  // Enters the level.
  Action<> enterEvent;

 private:
  void Start() override;
  void GoBack();
  void Upgrade();
  void Enter();

  Ref<Text> updateContent;
  Ref<Button> m_closeButton;
  Ref<Button> m_updateButton;
  Ref<Button> m_enterButton;
  int m_levelID = 0;
  LevelWorker mLoadWoker;
};

// Shows a LevelUIData: the goal, the three stars and the recommended attributes.
class NewLevelUI_TavirUI : public AttributeRowPanel {
 public:
  static void Describe(Type<NewLevelUI_TavirUI>& type);

  void SetLevelStarConditions(const std::string& target, const std::string& star1,
                              const std::string& star2, const std::string& star3);
  void SetAttributeData(const std::vector<LevelUIData::Attribute>& data);
  // The sprite of the image in the template at `path`, remembered under `key`.
  Asset<Sprite> GetLoadSprite(const std::string& key, std::string_view path);

 private:
  void Start() override;

  Ref<Text> commandContent;
  Ref<Text> m_target_contentText;
  Ref<Text> m_target01_contentText;
  Ref<Text> m_target02_contentText;
  Ref<Text> m_target03_contentText;
  Color m_attributeValueOK{0, 1, 0};
  Color m_attributeValueNoOK{1, 0, 0};
  std::map<std::string, Asset<Sprite>> resourcesLoadDictionary;
};
