// The support link and licence line come from the build's settings.
#include "systemdesktop.h"

#include "support.h"

SystemDesktop::SystemDesktop(Printing::Ask ask, QFileDialog::Options dialogOptions, QObject *parent)
    : Desktop(parent), m_files(dialogOptions), m_printer(std::move(ask))
{
}

QString SystemDesktop::supportAddress() const { return Support::address(); }

QUrl SystemDesktop::featureRequestURL() const { return Support::featureRequestURL(); }

QString SystemDesktop::licence() const { return Support::licence(); }
