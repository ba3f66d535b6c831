// The pictures the game loads by language are the ones the asset generator paints in
// every language, under the names it paints them at.
#include "app/worded_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/text.h"
#include "tools/assetgen/catalogue.h"

namespace {

TEST(WordedPictures, TheGameAndThePackAgreeOnWhichAndWhere) {
  std::set<std::string_view> painted;
  for (const assetpack::Entry& e : assetpack::kCatalogue) {
    if (e.words) painted.insert(e.path);
  }
  const std::set<std::string_view> loaded(WordedPictures().begin(), WordedPictures().end());
  EXPECT_EQ(loaded, painted);

  for (std::string_view path : WordedPictures()) EXPECT_EQ(PicturePath(path), path) << "in Japanese";
  EXPECT_EQ(PicturePath("Images/Common/black.png"), "Images/Common/black.png");
  for (int language = 1; language < LanguageCount(); ++language) {
    ASSERT_TRUE(SetLanguage(LanguageCode(language)));
    for (std::string_view path : WordedPictures()) {
      EXPECT_EQ(PicturePath(path), assetpack::WordedPath(path, LanguageCode(language)));
    }
    EXPECT_EQ(PicturePath("Images/Common/black.png"), "Images/Common/black.png");  // no words
  }
  SetLanguage("ja");
  EXPECT_EQ(PicturePath("Images/Title/title.png"), "Images/Title/title.png");
  EXPECT_EQ(assetpack::WordedPath("Images/Title/title.png", "en"), "Images/Title/title_en.png");
}

}  // namespace
