// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.20;

library Texts {
    function dec(uint256 v) internal pure returns (string memory) {
        if (v == 0) return "0";
        uint256 len;
        for (uint256 t = v; t != 0; t /= 10) len++;
        bytes memory b = new bytes(len);
        while (v != 0) {
            b[--len] = bytes1(uint8(48 + (v % 10)));
            v /= 10;
        }
        return string(b);
    }

    // Metadata of a sample token, derived from its id: a hue (a property), a
    // rank (a ranking) and a level (a statistic). The backend draws the image.
    function sampleJson(string memory title, uint256 id) internal pure returns (string memory) {
        string[6] memory hues = ["Red", "Amber", "Green", "Teal", "Blue", "Violet"];
        string[6] memory colors = ["d64545", "e0a030", "3fa34d", "2a9d8f", "3b6fd6", "8a4fd0"];
        uint256 h = uint256(keccak256(abi.encode(id)));
        uint256 k = h % 6;
        return string.concat(
            '{"name":"', title, " #", dec(id),
            '","description":"A sample collectible of the local chains.","background_color":"', colors[k],
            '","attributes":[{"trait_type":"Hue","value":"', hues[k],
            '"},{"trait_type":"Rank","value":"', dec(((h >> 8) % 100) + 1),
            '"},{"trait_type":"Level","display_type":"number","value":"', dec(((h >> 16) % 10) + 1),
            '","max_value":"10"}]}');
    }
}

// The ERC-721 core our collectibles share.
abstract contract Erc721Base {
    string public name;
    string public symbol;
    mapping(uint256 => address) internal owners;
    mapping(address => uint256) public balanceOf;
    mapping(uint256 => address) public getApproved;
    mapping(address => mapping(address => bool)) public isApprovedForAll;

    event Transfer(address indexed from, address indexed to, uint256 indexed tokenId);
    event Approval(address indexed owner, address indexed approved, uint256 indexed tokenId);
    event ApprovalForAll(address indexed owner, address indexed operator, bool approved);

    function supportsInterface(bytes4 id) external pure returns (bool) {
        return id == 0x80ac58cd || id == 0x5b5e139f || id == 0x01ffc9a7;
    }

    function ownerOf(uint256 id) public view returns (address o) {
        o = owners[id];
        require(o != address(0), "no such token");
    }

    function approve(address to, uint256 id) external {
        address o = ownerOf(id);
        require(msg.sender == o || isApprovedForAll[o][msg.sender], "not allowed");
        getApproved[id] = to;
        emit Approval(o, to, id);
    }

    function setApprovalForAll(address operator, bool approved) external {
        isApprovedForAll[msg.sender][operator] = approved;
        emit ApprovalForAll(msg.sender, operator, approved);
    }

    function transferFrom(address from, address to, uint256 id) public virtual {
        address o = ownerOf(id);
        require(o == from, "not the owner");
        require(msg.sender == o || getApproved[id] == msg.sender || isApprovedForAll[o][msg.sender], "not allowed");
        require(to != address(0), "transfer to the zero address");
        delete getApproved[id];
        balanceOf[from]--;
        balanceOf[to]++;
        owners[id] = to;
        emit Transfer(from, to, id);
    }

    function safeTransferFrom(address from, address to, uint256 id) external {
        transferFrom(from, to, id);
    }

    function safeTransferFrom(address from, address to, uint256 id, bytes calldata) external {
        transferFrom(from, to, id);
    }

    function _mint(address to, uint256 id) internal {
        require(to != address(0), "mint to the zero address");
        require(owners[id] == address(0), "already minted");
        owners[id] = to;
        balanceOf[to]++;
        emit Transfer(address(0), to, id);
    }

    function _burn(uint256 id) internal {
        address o = ownerOf(id);
        delete getApproved[id];
        balanceOf[o]--;
        delete owners[id];
        emit Transfer(o, address(0), id);
    }
}

// The sample ERC-721 collection of every chain; the faucet mints.
contract SampleCollectible is Erc721Base {
    address public immutable minter;
    uint256 public totalSupply;

    constructor(string memory name_, string memory symbol_, address minter_) {
        name = name_;
        symbol = symbol_;
        minter = minter_;
    }

    function mint(address to, uint256 count) external {
        require(msg.sender == minter, "only the minter");
        for (uint256 i = 0; i < count; i++) _mint(to, ++totalSupply);
    }

    function tokenURI(uint256 id) external view returns (string memory) {
        ownerOf(id);
        return Texts.sampleJson(name, id);
    }
}

// The sample ERC-1155 collection of every chain; the faucet mints any amount.
contract SampleMultiToken {
    string public name;
    string public symbol;
    address public immutable minter;
    mapping(uint256 => mapping(address => uint256)) private balances;
    mapping(address => mapping(address => bool)) public isApprovedForAll;

    event TransferSingle(address indexed operator, address indexed from, address indexed to, uint256 id,
                         uint256 value);
    event ApprovalForAll(address indexed account, address indexed operator, bool approved);

    constructor(string memory name_, string memory symbol_, address minter_) {
        name = name_;
        symbol = symbol_;
        minter = minter_;
    }

    function supportsInterface(bytes4 id) external pure returns (bool) {
        return id == 0xd9b67a26 || id == 0x0e89341c || id == 0x01ffc9a7;
    }

    function balanceOf(address account, uint256 id) external view returns (uint256) {
        return balances[id][account];
    }

    function setApprovalForAll(address operator, bool approved) external {
        isApprovedForAll[msg.sender][operator] = approved;
        emit ApprovalForAll(msg.sender, operator, approved);
    }

    function mint(address to, uint256 id, uint256 amount) external {
        require(msg.sender == minter, "only the minter");
        require(to != address(0), "mint to the zero address");
        balances[id][to] += amount;
        emit TransferSingle(msg.sender, address(0), to, id, amount);
    }

    function safeTransferFrom(address from, address to, uint256 id, uint256 amount, bytes calldata) external {
        require(from == msg.sender || isApprovedForAll[from][msg.sender], "not allowed");
        require(to != address(0), "transfer to the zero address");
        uint256 held = balances[id][from];
        require(held >= amount, "balance too low");
        balances[id][from] = held - amount;
        balances[id][to] += amount;
        emit TransferSingle(msg.sender, from, to, id, amount);
    }

    function uri(uint256 id) external view returns (string memory) {
        return Texts.sampleJson(name, id);
    }
}

// A community's collectible: its deployer owns it and alone mints and burns.
// The supply is capped unless infinite; burn() gives up unminted supply.
contract CommunityCollectible is Erc721Base {
    address public immutable owner;
    bool public immutable infiniteSupply;
    bool public immutable transferable;
    bool public immutable remoteBurnable;
    uint256 public maxSupply;
    uint256 public mintedCount;
    string private metadata;

    constructor(string memory name_, string memory symbol_, uint256 maxSupply_, bool infiniteSupply_,
                bool transferable_, bool remoteBurnable_, string memory tokenUri_) {
        name = name_;
        symbol = symbol_;
        owner = msg.sender;
        maxSupply = maxSupply_;
        infiniteSupply = infiniteSupply_;
        transferable = transferable_;
        remoteBurnable = remoteBurnable_;
        metadata = tokenUri_;
    }

    modifier onlyOwner() {
        require(msg.sender == owner, "only the owner");
        _;
    }

    function remainingSupply() public view returns (uint256) {
        return infiniteSupply ? type(uint256).max : maxSupply - mintedCount;
    }

    function mintTo(address[] calldata to, uint256 amount) external onlyOwner {
        require(to.length > 0 && amount > 0, "nothing to mint");
        require(infiniteSupply || to.length * amount <= maxSupply - mintedCount, "supply exhausted");
        for (uint256 i = 0; i < to.length; i++) {
            for (uint256 j = 0; j < amount; j++) _mint(to[i], ++mintedCount);
        }
    }

    function remoteBurn(uint256[] calldata ids) external onlyOwner {
        require(remoteBurnable, "remote burn not allowed");
        for (uint256 i = 0; i < ids.length; i++) _burn(ids[i]);
    }

    function burn(uint256 amount) external onlyOwner {
        require(!infiniteSupply, "infinite supply");
        require(amount <= maxSupply - mintedCount, "more than the unminted supply");
        maxSupply -= amount;
    }

    function transferFrom(address from, address to, uint256 id) public override {
        require(transferable, "not transferable");
        super.transferFrom(from, to, id);
    }

    function tokenURI(uint256 id) external view returns (string memory) {
        ownerOf(id);
        return metadata;
    }
}
