// Debian's chromium for the page's tests and benchmarks, headless, asking the
// network for nothing of its own. playwright-core comes from npm (`npm ci`
// here) and never downloads a browser.
import { chromium } from 'playwright-core';

export async function launch() {
  return chromium.launch({
    executablePath: process.env.LEPRAVO_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
      '--disable-background-networking', '--disable-component-update'],
  });
}
