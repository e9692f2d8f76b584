// Firefox for check_engine_firefox.py: puppeteer-core (its path in VELKCALC_PUPPETEER) drives it
// over WebDriver BiDi, whose input actions reach the page as a person's would. Each line on
// stdin is a JSON request {op, arg}; each answer is one JSON line {value} or {error} on stdout.
'use strict';
const readline = require('node:readline');
const puppeteer = require(process.env.VELKCALC_PUPPETEER);

async function main() {
    const browser = await puppeteer.launch({
        browser : 'firefox',
        executablePath : '/usr/bin/firefox-esr',
        headless : true,
    });
    const page = (await browser.pages())[0] || await browser.newPage();
    await page.setViewport({width : 1280, height : 800});
    const ops = {
        // A navigation not awaited: the caller waits for the program itself.
        open : (url) => { page.goto(url).catch(() => {}); return null; },
        evaluate : (expression) => page.evaluate(expression),
        click : async (expression) => {
            const [x, y] = await page.evaluate(`(() => { const r = (${expression})
                .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
            await page.mouse.click(x, y);
            return null;
        },
    };
    const lines = readline.createInterface({input : process.stdin});
    for await (const line of lines) {
        const {op, arg} = JSON.parse(line);
        let answer;
        try {
            const value = await ops[op](arg);
            answer = {value : value === undefined ? null : value};
        } catch (error) {
            answer = {error : String(error && error.message || error)};
        }
        process.stdout.write(JSON.stringify(answer) + '\n');
    }
    await browser.close();
}

main().catch((error) => {
    process.stderr.write(`${error && error.stack || error}\n`);
    process.exit(1);
});
