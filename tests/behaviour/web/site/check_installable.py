#!/usr/bin/env python3
"""The built site as an app to install, by Chromium's own rules: no installability error, a
manifest without errors that opens the site standalone, an icon for the install prompt, and the
manifest and its icons kept by the service worker for the app started offline.

    check_installable.py SITE_FOLDER
"""

import base64
import struct

import site_page

# Chromium's least install icon, in pixels a side.
LEAST_ICON = 144


class Installable(site_page.SiteCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.open(cls.site.url)

    def test_chromium_finds_no_installability_error(self):
        self.assertEqual(self.page.call("Page.getInstallabilityErrors")["installabilityErrors"], [])

    def test_the_manifest_opens_the_site_standalone(self):
        answer = self.page.call("Page.getAppManifest")
        self.assertEqual(answer["errors"], [])
        manifest = answer["manifest"]
        self.assertEqual({key: manifest.get(key)
                          for key in ("name", "display", "startUrl", "scope")},
                         {"name": "VelkCalc", "display": "kStandalone", "startUrl": self.site.url,
                          "scope": self.site.url})

    def test_the_install_prompt_has_a_square_icon_large_enough(self):
        icon = base64.b64decode(self.page.call("Page.getManifestIcons").get("primaryIcon") or "")
        self.assertEqual(icon[:8], b"\x89PNG\r\n\x1a\n", "Chromium chose no icon")
        width, height = struct.unpack(">II", icon[16:24])
        self.assertEqual(width, height)
        self.assertGreaterEqual(width, LEAST_ICON)

    def test_the_manifest_and_its_icons_are_kept_for_use_offline(self):
        manifest = self.page.call("Page.getAppManifest")
        urls = [manifest["url"]] + [icon["url"] for icon in manifest["manifest"]["icons"]]
        kept = self.page.evaluate(
            f"navigator.serviceWorker.ready.then(() => Promise.all({urls!r}.map("
            "(url) => caches.match(url).then((answer) => !!answer && answer.ok))))")
        self.assertEqual(dict(zip(urls, kept)), {url: True for url in urls})


if __name__ == "__main__":
    site_page.main()
