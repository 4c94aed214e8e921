/*
 * Pins the message text of validation exceptions: an enumerator becomes a key, while plain text
 * comes back as given.
 */
#include <gtest/gtest.h>

#include "framework/actions/ValidationException.h"
#include "framework/actions/ValidationReasonException.h"

namespace Orvex::Actions::ReasonFixtures {
enum class NameReason { TooShort, TooLong };
// Nested so the test shows that the key leaves out the enclosing scope: FieldReason_Missing,
// without Form.
struct Form {
  enum class FieldReason { Missing = 2 };
};
}  // namespace Orvex::Actions::ReasonFixtures

using namespace Orvex::Actions;
using namespace Orvex::Actions::ReasonFixtures;

TEST(ValidationReason, KeyIsTheEnumerationsOwnNameAndTheMemberName) {
  EXPECT_EQ(ValidationReasonException(NameReason::TooLong).Message(), "NameReason_TooLong");
  EXPECT_EQ(ValidationReasonException(Form::FieldReason::Missing).Message(), "FieldReason_Missing");
  EXPECT_EQ(ValidationException("Too long (max 12)").Message(), "Too long (max 12)");
}
