// Texts named by bare numbers, which the check of text ids must find, beside named ones it
// must leave alone. Never compiled: only read by check_text_ids_test.sh.
std::string Examples() {
  std::string text = env::GetText(19008, {path, cause});
  text += GetText( 1000);
  text += env::GetText(
      19007, {reason});
  text += GetResText(22, kLanguageFileName);
  Make<QLabel>(this, "lblDescription", "#1001", {60, 60, 11880, 300});

  text += env::GetText(env::kTextCannotBeWritten, {path, cause});
  text += GetText(id);
  text += platform::ReplaceAll(text, "#13#", "\r\n");
  text += TranslateCaption(Caption(env::kTextControlDescription));
  return text + ForgetText(12);
}
